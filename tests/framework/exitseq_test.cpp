/*
 * Runs the closing sequence, the screenshot code and the file name filter against the headless
 * platform and checks the files, drawings, comments and log they leave. The fixture sets up a
 * scratch data folder and replaces ExitProcess with a function that throws, so RunFinish can turn
 * the end of the program into a status it returns. Finish blocks in a wait, so the tests feed it
 * input from the delay hook, which runs inside that wait and counts the sleeps. Finish also closes
 * the debug log, so a test that runs it in a loop has to rebuild the platform state and open the
 * log again for the next case.
 */
#include "framework/exitseq.h"
#include "framework/screenshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/comments.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/hooks.h"
#include "framework/keycodes.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "framework/storedfile.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/framework/week_folder.h"

namespace fs = std::filesystem;

namespace {

// Carries the exit status up the stack from ExitProcess to the catch in RunFinish.
struct ExitCalled {
    int status;
};
// Throwing keeps the [[noreturn]] promise, since control does not come back to the caller, and
// still lets the test process live on.
[[noreturn]] void ThrowExit(int status) { throw ExitCalled{status}; }

int g_scoresSaved = 0;
// Takes the place of the real score saving, so a test can check that Finish called the hook
// exactly once.
int CountSaveScores() {
    ++g_scoresSaved;
    return 0;
}

// Binary mode keeps the CR LF pairs that the log checks compare. A file that cannot be opened
// reads as an empty string, so a check for non-empty text also checks that the file exists.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Data folder in a temporary place with the week folder "237/" as the
// working folder and the debug log open, as while the game runs.
class ExitSeqTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        folder = std::make_unique<ScratchWeekFolder>("fwui_exit_", true);
        dir = folder->dir;
        Graphics(800, 600, 0, 60, 0);
        // The display is 800 by 600 while drawing uses a virtual 1280 by 960, so a mix-up of the
        // two sizes shows in the results, as in the size check of the saved picture.
        MyScrw = 800;
        MyScrh = 600;
        JScrw = 1280;
        JScrh = 960;
        SetVirtualResolution(1280, 960);
        SetDefaults();
        ClearList(comments);
        ClearSaveFailures();
        ExitProcess = ThrowExit;
        g_scoresSaved = 0;
        hook::SaveScores = CountSaveScores;
        delays = 0;
        delayStep = nullptr;
        InstallDelayHook();
        // A fixed clock makes screenshot names predictable: this moment gives "07 Mar 2010" and,
        // without the colons, "130509".
        headless::SetDateTime(2010, 3, 7, 13, 5, 9);
    }
    // Every wait sleeps through Delay: a wait that never ends fails the
    // test instead of hanging it.
    void InstallDelayHook() {
        // The count goes up before delayStep runs, so the first sleep is seen as 1. The
        // runtime_error is not an ExitCalled, so RunFinish lets it through and the test fails.
        headless::OnDelay([this](int) {
            if (++delays > 200000) throw std::runtime_error("wait did not end");
            if (delayStep) delayStep();
        });
    }
    void TearDown() override {
        // The hook captures this fixture, so it has to go before the fixture is destroyed.
        headless::OnDelay(nullptr);
        CloseDebugLog();
        ResetHooks();
        ClearList(comments);
        // The log lies inside this folder, so it is closed above before the folder object is
        // released.
        folder.reset();
    }

    // The debug log as written so far (closes it).
    std::string Log() {
        CloseDebugLog();
        return ReadAll(dir / "Debug.txt");
    }
    std::vector<std::string> CommentTexts() {
        std::vector<std::string> v;
        comments.ForEach([&](const std::shared_ptr<ment>& m) { v.push_back(m->txt); });
        return v;
    }
    // Runs Finish to its end; returns the exit status.
    int RunFinish() {
        try {
            Finish();
        } catch (const ExitCalled& e) {
            return e.status;
        }
        // Reached when Finish returns without calling ExitProcess. The statuses expected in these
        // tests are 0 or 1, so -1 fails the comparison.
        return -1;
    }

    std::unique_ptr<ScratchWeekFolder> folder;
    fs::path dir;
    int delays = 0;
    std::function<void()> delayStep;
};

TEST(SFW, RemovesTheUnsafeCharacters) {
    // The third row puts one character to be removed between neighbouring letters from a to m,
    // twelve in all. The fourth shows that blanks, parentheses, underscore and hyphen stay.
    const std::pair<const char*, const char*> cases[] = {
        {"Tumbril's Zavirezuz", "Tumbrils Zavirezuz"},
        {"13:05:09", "130509"},
        {"a#b'c,d`e.f\\g/h:i|j*k?l\"m", "abcdefghijklm"},
        {"keep ( ) _ - blanks", "keep ( ) _ - blanks"},
        {"", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(SFW(in), out) << in;
}

TEST(ScreenshotName, FromDateAndTime) {
    EXPECT_EQ(ScreenshotName("07 Mar 2010", "13:05:09"),
              "Tumbrils Zavirezuz (Screenshot_07 Mar 2010_130509).png");
    // The number goes after the time and inside the parenthesis, so the name keeps its ending.
    EXPECT_EQ(ScreenshotName("07 Mar 2010", "13:05:09", 2),
              "Tumbrils Zavirezuz (Screenshot_07 Mar 2010_130509_2).png");
}

TEST_F(ExitSeqTest, ScreenshotWritesThePictureIntoTheDataFolder) {
    headless::SetBackBufferColor(0xFF336699);
    SaveScreenshot();
    const fs::path file = dir / "Tumbrils Zavirezuz (Screenshot_07 Mar 2010_130509).png";
    ASSERT_TRUE(fs::exists(file));
    // Loading the file again shows that it is a readable PNG and not just a file with the right
    // name.
    const int pix = LoadPixmapPNG(file.string());
    ASSERT_NE(pix, 0);
    EXPECT_EQ(PixmapWidth(pix), 800);  // the real display size
    EXPECT_EQ(PixmapHeight(pix), 600);
    FreePixmap(pix);
    // The picture goes to the parent folder, yet the working folder must still be the week folder
    // afterwards, because relative paths depend on it.
    EXPECT_EQ(fs::current_path(), dir / "237");
    EXPECT_EQ(CommentTexts(), std::vector<std::string>{"Saved Screenshot"});
    const std::string log = Log();
    EXPECT_NE(log.find("\r\n\tScreenshot\r\n\tGrabbing Screenshot\r\n\tSaving Screenshot : "
                       "Tumbrils Zavirezuz (Screenshot_07 Mar 2010_130509).png\r\n"
                       "\tSaved Screenshot 1\r\n\r\n"),
              std::string::npos)
        << log;
    // The notice is drawn over the grabbed frame and shown.
    bool notice = false;
    for (const auto& d : headless::Draws()) notice |= d.text == "Saving Screenshot";
    EXPECT_TRUE(notice);
    EXPECT_EQ(headless::FlipCount(), 1);
}

TEST_F(ExitSeqTest, ShotsWithinOneSecondGetDistinctNames) {
    // The clock reads 13:05:09 for the three calls, so the first takes the plain name and the next
    // two get _2 and _3 instead of overwriting it.
    SaveScreenshot();
    SaveScreenshot();
    SaveScreenshot();
    EXPECT_TRUE(fs::exists(dir / "Tumbrils Zavirezuz (Screenshot_07 Mar 2010_130509).png"));
    EXPECT_TRUE(fs::exists(dir / "Tumbrils Zavirezuz (Screenshot_07 Mar 2010_130509_2).png"));
    EXPECT_TRUE(fs::exists(dir / "Tumbrils Zavirezuz (Screenshot_07 Mar 2010_130509_3).png"));
}

TEST_F(ExitSeqTest, FailedScreenshotSaysSo) {
    MyScrw = 0;  // nothing that can be grabbed or written
    MyScrh = 0;
    SaveScreenshot();
    EXPECT_EQ(CommentTexts(), std::vector<std::string>{"Screenshot could not be saved"});
    EXPECT_NE(Log().find("\tSaved Screenshot 0\r\n"), std::string::npos) << Log();
    EXPECT_EQ(fs::current_path(), dir / "237");
}

TEST_F(ExitSeqTest, FinishEndsOnTheFirstInputHeldEvenOneHeldFromBefore) {
    struct Case {
        const char* what;
        bool escHeldAtStart;
        int pressAt;  // sleep of the wait at which A goes down; 0 never
        int endsAt;   // sleeps of the wait before it ends
    };
    const Case cases[] = {
        {"Esc from the title screen still held", true, 0, 0},
        {"nothing held, then a key", false, 120, 120},
    };
    for (const auto& c : cases) {
        headless::Reset();
        InstallDelayHook();
        // The log path below is relative, so the working folder must be right before the log is
        // opened.
        fs::current_path(dir / "237");
        OpenDebugLog("../Debug.txt");
        Graphics(800, 600, 0, 60, 0);
        g_scoresSaved = 0;
        delays = 0;
        if (c.escHeldAtStart) headless::KeyPress(VkEsc);
        // Sleeps are counted from 1 here, so a pressAt of 0 matches none of them.
        delayStep = [&] {
            if (delays == c.pressAt) headless::KeyPress(VkA);
        };
        KeyV[0] = 87;
        EXPECT_EQ(RunFinish(), 0) << c.what;
        // With Esc already down the wait ends before its first sleep; otherwise it ends at sleep
        // 120, the one in which A goes down.
        EXPECT_EQ(delays, c.endsAt) << c.what;
        EXPECT_EQ(g_scoresSaved, 1) << c.what;
        // Settings written into the data folder, the log closed with its lines.
        EXPECT_FALSE(ReadAll(dir / "Setup.ini").empty()) << c.what;
        EXPECT_EQ(DebugFile, 0) << c.what;
        EXPECT_NE(Log().find("Closing Up\r\n\r\nBye!\r\n\r\nPlay again, soon!!\r\n"), std::string::npos)
            << c.what;
        EXPECT_EQ(headless::FlipCount(), 1) << c.what;
    }
}

TEST_F(ExitSeqTest, ClosingScreenLayout) {
    // The list should hold just what the closing screen draws, since the texts are counted and
    // compared by position.
    headless::ClearDraws();
    delayStep = [&] {
        if (delays == 3) headless::KeyPress(VkSpace);
    };
    RunFinish();
    std::vector<headless::DrawCall> texts;
    std::vector<headless::DrawCall> rects;
    for (const auto& d : headless::Draws()) {
        if (d.kind == headless::DrawCall::Text) texts.push_back(d);
        if (d.kind == headless::DrawCall::Rect) rects.push_back(d);
    }
    ASSERT_EQ(texts.size(), 12u);
    struct Row { const char* text; float x, y; int r, g, b; float a; };
    // The rows are in drawing order. The first two lines are drawn twice: black at alpha 0.8 and
    // shifted by 2 both ways, for example (2, 222), then white on top at (0, 220).
    const Row rows[] = {
        {"Thanks for Playing", 2, 222, 0, 0, 0, 0.8f},
        {"Send Feedback!", 52, 276, 0, 0, 0, 0.8f},
        {"Thanks for Playing", 0, 220, 255, 255, 255, 1},
        {"Send Feedback!", 50, 274, 255, 255, 255, 1},
        {"This Game is Free", 320, 4, 180, 255, 255, 1},
        {"I do not ask for money.", 270, 44, 180, 255, 255, 1},
        {"I create these games for fun.", 270, 64, 180, 255, 255, 1},
        {"All I ask is that players send some feedback.", 270, 84, 180, 255, 255, 1},
        {"A comment, an email, a vote.", 270, 104, 180, 255, 255, 1},
        {"Do the right thing.", 270, 134, 180, 255, 255, 1},
        {"Support Homebrew games by", 270, 164, 180, 255, 255, 1},
        {"saying thanks to their developers.", 270, 184, 180, 255, 255, 1},
    };
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(texts[i].text, rows[i].text);
        EXPECT_FLOAT_EQ(texts[i].x, rows[i].x) << rows[i].text;
        EXPECT_FLOAT_EQ(texts[i].y, rows[i].y) << rows[i].text;
        EXPECT_EQ(texts[i].r, rows[i].r);
        EXPECT_EQ(texts[i].g, rows[i].g);
        EXPECT_EQ(texts[i].b, rows[i].b);
        EXPECT_FLOAT_EQ(texts[i].alpha, rows[i].a);
        EXPECT_FLOAT_EQ(texts[i].sx, 1);
    }
    ASSERT_GE(rects.size(), 1u);
    EXPECT_EQ(rects[0].b, 80);
    EXPECT_FLOAT_EQ(rects[0].w, 640);
    EXPECT_FLOAT_EQ(rects[0].h, 480);
}

// The path names a folder that does not exist, so GuardedSave fails, posts a comment with this
// path and adds to the failures that decide the exit status.
int FailSaveScores() {
    ++g_scoresSaved;
    static StoredFile unreachable{"no such folder/scores.dat"};
    return GuardedSave(unreachable, [] { return std::string("x"); });
}

TEST_F(ExitSeqTest, StatusTellsWhetherSettingsAndScoresWereSaved) {
    struct Case {
        const char* what;
        bool settingsFail, scoresFail;
        int status;
    };
    const Case cases[] = {
        {"both saved", false, false, 0},
        {"settings not saved", true, false, 1},
        {"scores not saved", false, true, 1},
    };
    for (const auto& c : cases) {
        // Setup.ini is a file after the first case and a folder after the second; remove_all takes
        // either.
        fs::remove_all(dir / "Setup.ini");
        if (c.settingsFail) fs::create_directory(dir / "Setup.ini");  // a folder is never replaced
        hook::SaveScores = c.scoresFail ? FailSaveScores : CountSaveScores;
        ClearList(comments);
        // Failures add up over a run, so without this the third case would get status 1 from the
        // second case's failure even if its own went unnoticed.
        ClearSaveFailures();
        headless::Terminate();  // ends the closing screen at once
        EXPECT_EQ(RunFinish(), c.status) << c.what;
        const std::vector<std::string> texts = CommentTexts();
        // One failed save posts one comment, and a run without failures posts none.
        EXPECT_EQ(texts.size(), c.status ? 1u : 0u) << c.what;
        if (c.settingsFail) {
            EXPECT_EQ(texts, std::vector<std::string>{"Could not save Setup.ini"});
        }
        headless::Reset();
        InstallDelayHook();
        fs::current_path(dir / "237");
        OpenDebugLog("../Debug.txt");
        Graphics(800, 600, 0, 60, 0);
    }
}

// A save that failed while the game ran (the completion file when a game
// ended) counts as much as one at the end: its comment came at once, and
// the run ends with status 1 though the settings and scores were saved.
TEST_F(ExitSeqTest, StatusCountsTheSavesThatFailedEarlierInTheRun) {
    FailSaveScores();
    EXPECT_EQ(CommentTexts(), std::vector<std::string>{"Could not save no such folder/scores.dat"});
    // The working hook is back and the comments are cleared, but the failure count is deliberately
    // left alone, so status 1 can come only from the earlier save.
    hook::SaveScores = CountSaveScores;
    ClearList(comments);
    headless::Terminate();
    EXPECT_EQ(RunFinish(), 1);
    EXPECT_TRUE(CommentTexts().empty());
    EXPECT_NE(Log().find("Saves that failed in this run : 1"), std::string::npos);
}

TEST_F(ExitSeqTest, WhatEndsTheClosingScreen) {
    struct Case {
        const char* what;
        std::function<void()> act;
        bool ends;
    };
    // Holding F12 keeps a letter from ending the screen, but not a click or Alt+F4. The left and
    // right buttons end it, the middle one does not.
    const Case cases[] = {
        {"letter", [] { headless::KeyPress(VkA); }, true},
        {"alt alone", [] { headless::KeyPress(VkLAlt); }, true},
        {"F12 with a letter", [] { headless::KeyPress(VkF12); headless::KeyPress(VkA); }, false},
        {"F11", [] { headless::KeyPress(VkF11); }, false},
        {"F12 with a click", [] { headless::KeyPress(VkF12); headless::MouseButton(1, true); }, true},
        {"right button", [] { headless::MouseButton(2, true); }, true},
        {"middle button", [] { headless::MouseButton(3, true); }, false},
        {"alt+F4 with F12", [] { headless::KeyPress(VkF12); headless::KeyPress(VkRAlt); headless::KeyPress(VkF4); }, true},
        {"terminate", [] { headless::Terminate(); }, true},
        {"joystick button", [] { headless::Joy(0).down = 1; }, true},
    };
    for (const auto& c : cases) {
        headless::Reset();
        InstallDelayHook();
        OpenDebugLog("../Debug.txt");
        Graphics(800, 600, 0, 60, 0);
        // The joystick is present in each case so that the last row has something to press: Joy(0)
        // on the platform side, Stick[1] on the game's side.
        headless::SetJoysticks({headless::JoyState{}});
        StickCount = 1;
        Stick[1].on = 1;
        Stick[1].buttons = 0xFFF;
        Stick[1].hat = 1;
        fs::current_path(dir / "237");
        delays = 0;
        delayStep = [&] {
            if (delays == 5) c.act();
            // A case that must not end is ended with a click after a while.
            if (delays == 500) {
                headless::KeyRelease(VkF12);
                headless::KeyRelease(VkF11);
                headless::MouseButton(1, true);
            }
        };
        EXPECT_EQ(RunFinish(), 0) << c.what;
        // The action comes at sleep 5. A count below 500 means it ended the wait; otherwise the
        // click at sleep 500 did.
        EXPECT_EQ(delays < 500, c.ends) << c.what << " delays " << delays;
        // The next pass opens the log by a relative path before it sets the folder itself, so the
        // folder is set here.
        fs::current_path(dir / "237");
    }
    // The joystick state is global and outlives the fixture, so it is put back for the tests that
    // follow.
    StickCount = 0;
    Stick[1].on = 0;
}

}  // namespace
