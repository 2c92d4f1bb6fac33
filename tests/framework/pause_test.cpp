#include "framework/keycodes.h"
#include "framework/pause.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/exitseq.h"
#include "framework/frame.h"
#include "framework/hooks.h"
#include "framework/settings.h"
#include "framework/storedfile.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/framework/week_folder.h"

namespace {

// A data folder with an empty week folder as working folder, for the
// duration of a test that reaches the exit sequence.
struct TempWeekFolder : ScratchWeekFolder {
    TempWeekFolder() : ScratchWeekFolder("fwui_pause_") {}
};

struct ExitCalled {
    int status;
};
[[noreturn]] void ThrowExit(int status) { throw ExitCalled{status}; }

// One frame of the menu as drawn: which item was lit and where.
struct MenuFrame {
    int lit = -1;  // 0 Continue, 1 Quit, -1 none
    float continueX = 0, quitX = 0;
    std::vector<float> titleX;
};

class PauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        Graphics(1600, 900, 0, 60, 0);
        MyScrw = 1600;
        MyScrh = 900;
        JScrw = 1600;
        JScrh = 900;
        SetVirtualResolution(1600, 900);
        SetDefaults();
        GameName = "#237 : Tumbril's Zavirezuz";
        UseFPS = 60;
        InGame = 2;  // as the frame routine sets it around the menu
        OptionScreen = 0;
        optin = -300;
        LastFrame = MilliSecs();
        ExitProcess = ThrowExit;
        frames.clear();
        script.clear();
        headless::OnFlip([this](int flip) { OnFlip(flip); });
        delays = 0;
        delayStep = nullptr;
        // Every wait sleeps through Delay: a wait that never ends fails the
        // test instead of hanging it.
        headless::OnDelay([this](int) {
            if (++delays > 200000) throw std::runtime_error("wait did not end");
            if (delayStep) delayStep();
        });
    }
    void TearDown() override {
        headless::OnFlip(nullptr);
        headless::OnDelay(nullptr);
        InGame = 0;
    }

    // Records the frame just shown, then runs the input step for the next.
    void OnFlip(int flip) {
        MenuFrame f;
        for (const auto& d : headless::Draws()) {
            if (d.kind != headless::DrawCall::Text) continue;
            const bool yellow = d.r == 255 && d.g == 255 && d.b == 0;
            if (d.text == "Continue") {
                f.continueX = d.x;
                if (yellow) f.lit = 0;
            } else if (d.text == "Quit") {
                f.quitX = d.x;
                if (yellow) f.lit = 1;
            } else if (d.text == GameName) {
                f.titleX.push_back(d.x);
            }
        }
        frames.push_back(f);
        headless::ClearDraws();
        auto it = script.find(flip - flipBase);
        if (it != script.end()) it->second();
        if (flip > 2000) throw std::runtime_error("menu did not close");
    }

    std::vector<MenuFrame> frames;
    std::map<int, std::function<void()>> script;
    std::function<void()> delayStep;
    int delays = 0;
    int flipBase = 0;  // flips before the menu under test opened
};

TEST_F(PauseTest, LayoutForTheVirtualResolutions) {
    struct Case { int w, h; float x, y; int bw, bh, plain, lit, cont, quit; };
    const Case cases[] = {
        {1280, 960, 128, 360, 213, 240, 138, 158, 420, 480},
        {1600, 900, 160, 337.5f, 266, 225, 170, 190, 397, 457},
        {1440, 900, 144, 337.5f, 240, 225, 154, 174, 397, 457},
    };
    for (const auto& c : cases) {
        const PauseLayout L = PauseLayoutFor(c.w, c.h);
        EXPECT_FLOAT_EQ(L.boxX, c.x);
        EXPECT_FLOAT_EQ(L.boxY, c.y);
        EXPECT_EQ(L.boxW, c.bw);
        EXPECT_EQ(L.boxH, c.bh);
        EXPECT_EQ(L.itemLeft, c.plain);
        EXPECT_EQ(L.itemLeftLit, c.lit);
        EXPECT_EQ(L.continueTop, c.cont);
        EXPECT_EQ(L.quitTop, c.quit);
    }
}

TEST_F(PauseTest, EscChoosesTheHighlightedItem) {
    struct Case {
        std::vector<int> downs;  // frames after which Down is tapped
        int result;
    };
    const Case cases[] = {{{}, PauseContinue}, {{2}, PauseQuit}, {{2, 5}, PauseContinue}};
    for (const auto& c : cases) {
        frames.clear();
        script.clear();
        flipBase = headless::FlipCount();
        headless::KeyRelease(VkEsc);
        for (int f : c.downs) {
            script[f] = [] { headless::KeyPress(VkDown); };
            script[f + 1] = [] { headless::KeyRelease(VkDown); };
        }
        int pressedAt = 0;
        script[10] = [&] {
            headless::KeyPress(VkEsc);
            pressedAt = delays;
            // Released some milliseconds after the menu has chosen.
            delayStep = [&] {
                if (delays - pressedAt > 40) headless::KeyRelease(VkEsc);
            };
        };
        EXPECT_EQ(PauseMe(), c.result);
        EXPECT_EQ(KeyDown(VkEsc), 0);  // returns only once Esc is up
        EXPECT_GT(delays - pressedAt, 40);
        EXPECT_EQ(frames.size(), 10u);
        delayStep = nullptr;
    }
}

TEST_F(PauseTest, EscStillHeldWhenOpeningWaitsWithoutDrawing) {
    headless::KeyPress(VkEsc);
    delayStep = [&] {
        if (delays == 25) headless::KeyRelease(VkEsc);
    };
    script[1] = [&] { delayStep = nullptr; };
    script[3] = [] { headless::KeyPress(VkSpace); };
    const int t0 = MilliSecs();
    EXPECT_EQ(PauseMe(), PauseContinue);
    EXPECT_GE(MilliSecs() - t0, 25);
    ASSERT_GE(frames.size(), 1u);
    EXPECT_EQ(frames[0].lit, 0);
    EXPECT_EQ(headless::FlipCount(), int(frames.size()));
}

TEST_F(PauseTest, ButtonHeldFromTheGameDoesNotChoose) {
    KeyV[10] = 90;  // player 1 Button 1 = Z
    headless::KeyPress(VkZ);
    script[5] = [] { headless::KeyRelease(VkZ); };
    script[7] = [] { headless::KeyPress(VkZ); };
    EXPECT_EQ(PauseMe(), PauseContinue);
    EXPECT_EQ(frames.size(), 8u);  // chosen in frame 8, still finished
}

TEST_F(PauseTest, HoldingDownMovesOneStep) {
    script[2] = [] { headless::KeyPress(VkDown); };
    script[30] = [] { headless::KeyRelease(VkDown); };
    script[32] = [] { headless::KeyPress(VkSpace); };
    EXPECT_EQ(PauseMe(), PauseQuit);
    for (size_t i = 2; i < 30; ++i) EXPECT_EQ(frames[i].lit, 1) << i;
}

TEST_F(PauseTest, HighlightWrapsAtBothEnds) {
    // Up on Continue lights Quit in the same frame.
    script[2] = [] { headless::KeyPress(VkUp); };
    script[3] = [] { headless::KeyRelease(VkUp); };
    // Down on Quit: no item lit for a frame, then Continue.
    script[4] = [] { headless::KeyPress(VkDown); };
    script[5] = [] { headless::KeyRelease(VkDown); };
    script[8] = [] { headless::KeyPress(VkSpace); };
    EXPECT_EQ(PauseMe(), PauseContinue);
    ASSERT_GE(frames.size(), 7u);
    EXPECT_EQ(frames[1].lit, 0);
    EXPECT_EQ(frames[2].lit, 1);
    EXPECT_EQ(frames[3].lit, 1);
    EXPECT_EQ(frames[4].lit, -1);
    EXPECT_EQ(frames[5].lit, 0);
    EXPECT_FLOAT_EQ(frames[5].continueX, 190);
    EXPECT_FLOAT_EQ(frames[5].quitX, 170);
}

TEST_F(PauseTest, MoveAndSelectInOneFrameChoosesNothing) {
    KeyV[10] = 90;
    script[2] = [] { headless::KeyPress(VkUp); headless::KeyPress(VkZ); };
    script[3] = [] { headless::KeyRelease(VkUp); headless::KeyRelease(VkZ); };
    script[5] = [] { headless::KeyPress(VkZ); };
    EXPECT_EQ(PauseMe(), PauseQuit);
    EXPECT_EQ(frames.size(), 6u);
}

TEST_F(PauseTest, AnyPlayersControlsWork) {
    KeyV[40 + 11] = 66;  // player 3 Button 2 = B
    KeyV[60 + 0] = 87;   // player 4 up = W
    script[2] = [] { headless::KeyPress(VkW); };
    script[3] = [] { headless::KeyRelease(VkW); };
    script[4] = [] { headless::KeyPress(VkB); };
    EXPECT_EQ(PauseMe(), PauseQuit);
}

TEST_F(PauseTest, MouseClickDoesNothing) {
    script[2] = [] { headless::MouseButton(1, true); };
    script[3] = [] { headless::MouseButton(1, false); };
    script[20] = [] { headless::KeyPress(VkSpace); };
    EXPECT_EQ(PauseMe(), PauseContinue);
    EXPECT_EQ(frames.size(), 21u);
}

TEST_F(PauseTest, TitleCopiesKeepTheirPlaces) {
    script[3] = [] { headless::KeyPress(VkSpace); };
    PauseMe();
    ASSERT_GE(frames.size(), 3u);
    ASSERT_EQ(frames[0].titleX.size(), 180u);
    // Rotation and scale change, but the generator restarts every frame:
    // the text positions handed to the platform repeat exactly.
    EXPECT_EQ(frames[0].titleX, frames[1].titleX);
    EXPECT_EQ(frames[1].titleX, frames[2].titleX);
}

TEST_F(PauseTest, ClosingSeedsTheGeneratorFromTheClock) {
    script[2] = [] { headless::KeyPress(VkSpace); };
    PauseMe();
    const int afterMenu = Rand(1, 1000000);
    SeedRnd(37171650);
    const int fixed = Rand(1, 1000000);
    EXPECT_NE(afterMenu, fixed);
}

// The generator after the menu is the one seeded from the clock's reading
// as the menu closes, whatever that reading is.
TEST_F(PauseTest, ClosingSeedsTheGeneratorWithTheClocksReading) {
    for (int closedAt : {123456, 7000001}) {
        headless::Reset();
        SetUp();
        script[2] = [closedAt] {
            headless::SetTime(closedAt);
            headless::KeyPress(VkSpace);
        };
        PauseMe();
        const int seed = MilliSecs();  // no wait after the last frame: the reading at closing
        std::vector<int> afterMenu, fromTheClock;
        for (int i = 0; i < 4; ++i) afterMenu.push_back(Rand(1, 1000000));
        SeedRnd(seed);
        for (int i = 0; i < 4; ++i) fromTheClock.push_back(Rand(1, 1000000));
        EXPECT_EQ(afterMenu, fromTheClock) << closedAt;
        EXPECT_GE(seed, closedAt);
    }
}

TEST_F(PauseTest, TerminateWhileWaitingForEscEndsTheProgram) {
    TempWeekFolder folder;
    headless::KeyPress(VkEsc);
    delayStep = [&] {
        if (delays == 10) headless::Terminate();
    ClearSaveFailures();  // the saves of earlier tests are not this run's
    };
    try {
        PauseMe();
        FAIL() << "PauseMe returned";
    } catch (const ExitCalled& e) {
        EXPECT_EQ(e.status, 0);
    }
    EXPECT_LT(delays, 100);
    EXPECT_EQ(headless::FlipCount(), 1);  // the closing screen's only flip
    EXPECT_EQ(FileType((folder.dir / "Setup.ini").string()), 1);
}

}  // namespace
