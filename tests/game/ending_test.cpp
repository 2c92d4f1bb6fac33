// The end of a game: the end code of a frame's last steps, the Game Over
// banner, and the closing (name entry, completion file, score record).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/dates.h"
#include "framework/assets.h"
#include "framework/display.h"
#include "framework/exitseq.h"
#include "framework/frame.h"
#include "framework/hooks.h"
#include "framework/settings.h"
#include "framework/sfx.h"
#include "game/closing.h"
#include "game/frame/ending.h"
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "scores/result.h"
#include "scores/scoretable.h"
#include "tests/framework/week_folder.h"
#include "world/lists.h"

namespace {

using headless::DrawCall;

struct ExitCalled {
    int status;
};
[[noreturn]] void ThrowExit(int status) { throw ExitCalled{status}; }

class Ending : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<ScratchWeekFolder>("game_ending_");
        headless::Reset();
        // Channels of an earlier test died with the platform's reset.
        for (int& c : Channel) c = 0;
        LChan = 20;
        Graphics(1600, 900, 0, 60, 0);
        UseVirtual(1600, 900);
        SetDefaults();
        UseFPS = 60;
        InGame = 1;
        OptionScreen = 0;
        optin = -300;
        LastFrame = MilliSecs();
        ExitProcess = ThrowExit;
        for (int n : {34, 36}) {
            sfx[n] = LoadSound(std::string(TEST_BINARY_DIR) + "/Files/237/0" + std::to_string(n) + ".wav");
        }
        delays = 0;
        headless::OnDelay([this](int) {
            if (++delays > 200000) throw std::runtime_error("wait did not end");
            if (onDelay) onDelay();
        });
        headless::OnFlip([this](int flip) {
            if (onFlip) onFlip(flip);
        });
    }
    void TearDown() override {
        headless::OnDelay(nullptr);
        headless::OnFlip(nullptr);
        for (int n : {34, 36}) {
            FreeSound(sfx[n]);
            sfx[n] = 0;
        }
        ClearList(complete);
        Highscores.Clear();
        High.reset();
        EndGraphics();
        folder.reset();
    }
    void UseVirtual(int w, int h) {
        MyScrw = 1600;
        MyScrh = 900;
        JScrw = w;
        JScrh = h;
        SetVirtualResolution(float(w), float(h));
    }
    // How often effect n was started since the audio log was cleared.
    int Plays(int n) const {
        int count = 0;
        for (const auto& c : headless::AudioLog())
            if (c.op == "cue" && c.sound == sfx[n]) ++count;
        return count;
    }
    std::unique_ptr<ScratchWeekFolder> folder;
    int delays = 0;
    std::function<void()> onDelay;
    std::function<void(int)> onFlip;
};

// Drives the pause menu the frame routine opens on Esc: Esc is released at
// the first wait, then "Continue" (Space) or "Quit" (Down, then Space).
void ScriptPauseMenu(std::function<void(int)>& onFlip, std::function<void()>& onDelay, bool quit) {
    onDelay = [] { headless::KeyRelease(27); };
    const int first = headless::FlipCount();
    onFlip = [quit, first](int count) {
        const int flip = count - first;
        const int select = quit ? 4 : 2;
        if (quit && flip == 2) headless::KeyPress(40);
        if (quit && flip == 3) headless::KeyRelease(40);
        if (flip == select) headless::KeyPress(32);
        if (flip == select + 1) headless::KeyRelease(32);
    };
}

TEST_F(Ending, EndCodeOfTheFramesLastSteps) {
    // The exit step and the Friday clock come earlier in a frame; their
    // write of 1 is set up here. Then the health test and the frame routine
    // with its pause menu.
    enum Pause { None, Continue, Quit };
    struct Case {
        const char* what;
        int earlier;  // end code left by the earlier steps of the frame
        int health;
        Pause pause;
        int endcode;
        int healthSound;
    } const cases[] = {
        {"nothing ends", EndRunning, 40, None, EndRunning, 0},
        {"health reaches exactly 0", EndRunning, 0, None, EndOver, 1},
        {"exit and health 0 in one frame", EndOver, 0, None, EndOver, 1},
        {"time out and health 0 in one frame", EndOver, 0, None, EndOver, 1},
        {"an end with Continue", EndOver, 10, Continue, EndOver, 0},
        {"an end with Quit", EndOver, 10, Quit, EndQuit, 0},
        {"Quit in a running frame", EndRunning, 10, Quit, EndQuit, 0},
        {"Continue in a running frame", EndRunning, 10, Continue, EndRunning, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless::ClearAudio();
        Game g;
        g.endcode = c.earlier;
        g.health = c.health;
        InGame = 1;
        if (c.pause != None) {
            ScriptPauseMenu(onFlip, onDelay, c.pause == Quit);
            headless::KeyPress(27);
        }
        NoHealthStep(g);
        FrameRoutineStep(g);
        onFlip = nullptr;
        onDelay = nullptr;
        headless::KeyRelease(27);
        EXPECT_EQ(g.endcode, c.endcode);
        EXPECT_EQ(Plays(34), c.healthSound);
        EXPECT_EQ(InGame, 1);
    }
}

TEST_F(Ending, BannerCopiesInOrderAtEachVirtualResolution) {
    struct Res {
        int w, h;
    } const sizes[] = {{1280, 960}, {1600, 900}, {1440, 900}};
    for (const Res& r : sizes) {
        SCOPED_TRACE(r.w);
        UseVirtual(r.w, r.h);
        headless::ClearDraws();
        DrawGameOverBanner();
        std::vector<DrawCall> texts;
        for (const auto& d : headless::Draws())
            if (d.kind == DrawCall::Text) texts.push_back(d);
        ASSERT_EQ(texts.size(), 75u);
        const DrawCall& yellow = texts.back();
        EXPECT_EQ(yellow.text, "Game Over");
        EXPECT_EQ(yellow.r, 255);
        EXPECT_EQ(yellow.g, 255);
        EXPECT_EQ(yellow.b, 0);
        // Every copy has the yellow one's size, so its offset from it is
        // the offset of its centre from the screen centre.
        int i = 0;
        for (int reach : {3, 2}) {
            const int shade = reach == 3 ? 255 : 8;
            for (int dx = -reach; dx <= reach; ++dx) {
                for (int dy = -reach; dy <= reach; ++dy, ++i) {
                    const DrawCall& t = texts[i];
                    ASSERT_FLOAT_EQ(t.x - yellow.x, float(dx)) << i;
                    ASSERT_FLOAT_EQ(t.y - yellow.y, float(dy)) << i;
                    ASSERT_EQ(t.r, shade);
                    ASSERT_EQ(t.b, shade);
                    ASSERT_FLOAT_EQ(t.alpha, 1.0f);
                    ASSERT_EQ(t.font, Font[5]);
                    ASSERT_EQ(t.text, "Game Over");
                }
            }
        }
        EXPECT_EQ(i, 74);
    }
}

TEST_F(Ending, BannerStandsOnTheLastFrameWithItsSoundAndTwoFlips) {
    Game g;
    GameOverStep(g);  // a running game shows nothing
    EXPECT_EQ(headless::FlipCount(), 0);

    for (int code : {EndOver, EndQuit}) {
        SCOPED_TRACE(code);
        g.endcode = code;
        headless::ClearAudio();
        FrameRoutineStep(g);  // keeps the frame as drawn, then shows it
        const int flips = headless::FlipCount();
        headless::ClearDraws();
        GameOverStep(g);
        EXPECT_EQ(headless::FlipCount(), flips + 2);
        EXPECT_EQ(Plays(36), 1);
        const auto& d = headless::Draws();
        // Flip, the copy of the last frame, the 75 copies of the text, flip.
        ASSERT_GE(d.size(), 78u);
        EXPECT_EQ(d.front().kind, DrawCall::Flip);
        ASSERT_NE(LastFrameImage(), 0);
        EXPECT_EQ(d[1].kind, DrawCall::Image);
        EXPECT_EQ(d[1].image, LastFrameImage());
        EXPECT_EQ(d.back().kind, DrawCall::Flip);
    }
}

// An Esc that arrives after FrameRoutineStep's own test, while the frame routine
// takes in events, opens the pause menu there; a Quit then shows Game Over
// over this game's frame, grabbed before the menu drew: not an older copy,
// not an empty image. With Esc already down at FrameRoutineStep's test the frame is
// grabbed there, once.
TEST_F(Ending, EscBetweenTheTwoTestsStillKeepsThisFrame) {
    for (bool early : {false, true}) {
        SCOPED_TRACE(early ? "Esc down at FrameRoutineStep's test" : "Esc between the tests");
        FreeImage(LastFrameImage());
        Game g;
        InGame = 1;
        headless::SetBackBufferColor(0xFF123456);
        ScriptPauseMenu(onFlip, onDelay, true);
        const std::function<void(int)> menu = onFlip;
        // The pause menu's frames are of another colour.
        onFlip = [menu](int flip) {
            headless::SetBackBufferColor(0xFF654321);
            menu(flip);
        };
        const HookFn scores = hook::DrawScores;
        static int pressed;
        pressed = 0;
        // The first call is the frame routine's, before its own Esc test.
        hook::DrawScores = [] {
            if (pressed++ == 0) headless::KeyPress(27);
            return 0;
        };
        const HookFn pauseOpens = hook::PauseOpens;
        if (early) headless::KeyPress(27);
        FrameRoutineStep(g);
        hook::DrawScores = scores;
        onFlip = nullptr;
        onDelay = nullptr;
        headless::KeyRelease(27);
        EXPECT_GE(pressed, 1);
        EXPECT_EQ(g.endcode, EndQuit);
        ASSERT_NE(LastFrameImage(), 0);
        ASSERT_EQ(ImageWidth(LastFrameImage()), MyScrw);
        const uint8_t* px = LockImage(LastFrameImage(), 0, true, false);
        EXPECT_EQ(ReadPixelARGB(px, MyScrw, MyScrw / 2, MyScrh / 2), 0xFF123456u);
        UnlockImage(LastFrameImage(), 0);
        EXPECT_EQ(hook::PauseOpens, pauseOpens) << "the frame routine's hook is put back";
    }
}

// The copy of the last frame fills the window exactly, at every virtual
// resolution, whatever the image-handle default was when it was made.
TEST_F(Ending, BannerCopyFillsTheWindow) {
    struct Case {
        int w, h;
        bool autoMid;
    } const cases[] = {{1600, 900, false}, {1600, 900, true}, {1280, 960, false}, {1440, 900, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " automid " << c.autoMid);
        UseVirtual(c.w, c.h);
        FreeImage(LastFrameImage());  // made afresh under this case's default
        AutoMidHandle(c.autoMid);
        Game g;
        g.endcode = EndOver;
        FrameRoutineStep(g);
        headless::CaptureTriangles(true);
        headless::ClearDraws();
        GameOverStep(g);
        headless::CaptureTriangles(false);
        const auto& t = headless::Triangles();
        ASSERT_GE(t.size(), 6u);
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (size_t i = 0; i < 6; ++i) {  // the copy is the first thing drawn
            EXPECT_EQ(t[i].texW, MyScrw);
            x0 = std::min(x0, t[i].x), y0 = std::min(y0, t[i].y);
            x1 = std::max(x1, t[i].x), y1 = std::max(y1, t[i].y);
        }
        EXPECT_NEAR(x0, 0, 1e-2);
        EXPECT_NEAR(y0, 0, 1e-2);
        EXPECT_NEAR(x1, MyScrw, 1e-2);
        EXPECT_NEAR(y1, MyScrh, 1e-2);
    }
    AutoMidHandle(false);
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(Ending, ClosingFilesTheGameAndKeepsItOnDisk) {
    struct Case {
        const char* what;
        int endcode;
        bool exitReached;
    } const cases[] = {{"exit reached", EndOver, true}, {"quit", EndQuit, false}};
    int stamp = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearList(complete);
        Highscores.Clear();
        std::remove("scores.dat");
        std::remove("complete.dat");
        GameMode = 2010 * 370 + 3 * 32 + 7;
        score = 12345;
        for (int k = 1; k <= 30; ++k) MyBest[k] = 0;
        if (c.exitReached) {
            MyBest[30] = 1;
            comp = std::make_shared<lete>();
            comp->day = 7;
            comp->month = 3;
            comp->year = 2010;
            ListAddLast(complete, comp);
        }
        MyName = "";
        headless::SetDateTime(2026, 12, 19, 10, 30, ++stamp);
        // Keys typed during play or the wait never reach the name.
        headless::TypeChar('x');
        const int before = MilliSecs();
        const int first = headless::FlipCount();
        onFlip = [first](int count) {
            const int flip = count - first;
            if (flip == 1) {
                headless::TypeChar('A');
            } else if (flip == 2) {
                headless::TypeChar('n');
            } else if (flip == 3) {
                headless::KeyPress(13);
            } else if (flip == 4) {
                headless::KeyRelease(13);
            }
        };
        Game g;
        g.endcode = c.endcode;
        CloseGame(g);
        onFlip = nullptr;
        EXPECT_GE(MilliSecs() - before, 1500);
        EXPECT_EQ(InGame, 0);
        InGame = 1;

        ASSERT_EQ(Highscores.Count(), 1u);
        const auto rec = Highscores.First();
        EXPECT_EQ(rec, High);
        EXPECT_EQ(rec->Name, "An");
        EXPECT_EQ(rec->Score, 12345);
        EXPECT_EQ(rec->Quit, c.endcode == EndQuit ? 1 : 0);
        EXPECT_EQ(rec->GameMode, GameMode);
        EXPECT_EQ(rec->Level, 0);
        EXPECT_EQ(rec->GameFlags, 0);
        EXPECT_EQ(rec->Best[30], c.exitReached ? 1 : 0);
        EXPECT_EQ(rec->Timestamp, Timestamp(""));
        // Both files hold the game as soon as the closing returns.
        EXPECT_EQ(FileBytes("complete.dat"),
                  c.exitReached ? std::string("\x07\x03\xDA\x07\x00\x00", 6) : std::string());
        EXPECT_EQ(FileBytes("scores.dat"), ScoreFileText());
        EXPECT_NE(FileBytes("scores.dat").find("|An|"), std::string::npos);
    }
}

TEST_F(Ending, FiledRecordStandsBehindEqualAndLaterStamps) {
    headless::SetDateTime(2026, 12, 19, 10, 30, 0);
    const int64_t now = Timestamp("");
    struct Case {
        int64_t other;  // stamp of the record already in the table
        int position;   // where the game's record lands (0 first)
    } const cases[] = {{now, 1}, {now + 60, 1}, {now - 60, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other - now);
        Highscores.Clear();
        auto old = std::make_shared<Scores>();
        old->Timestamp = c.other;
        old->Name = "old";
        Highscores.AddLast(old);
        MyName = "new";
        AddGameRecord(0);
        ASSERT_EQ(Highscores.Count(), 2u);
        EXPECT_EQ((c.position == 0 ? Highscores.First() : Highscores.Last())->Name, "new");
        EXPECT_EQ(High->Name, "new");
    }
}

TEST_F(Ending, TerminateDuringTheWaitEndsTheProgram) {
    onDelay = [this] {
        if (delays == 20) headless::Terminate();
    };
    Game g;
    g.endcode = EndOver;
    try {
        CloseGame(g);
        FAIL() << "the closing returned";
    } catch (const ExitCalled&) {
    }
    EXPECT_TRUE(Highscores.Empty());  // the game never reached the table
}

}  // namespace
