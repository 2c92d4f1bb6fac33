/*
 * Drives fps, the function run once per frame, and checks its pacing, rate figure, key handling,
 * pointer, debug overlay, comments, pause menu and program end; a last group checks the debug log.
 * Time comes from the headless clock, which the tests set by hand or let the sleeps move on, so
 * results can be compared as exact numbers. Where something must happen in the middle of a call,
 * the test acts from the OnDelay or OnFlip callback. The code under test keeps its state in
 * globals such as LastFrame, frameavg and SkipDraw, so a test sets the ones it depends on before
 * it calls.
 */
#include "fwcore_fixture.h"
#include "framework/exitseq.h"
#include "framework/keycodes.h"
#include "framework/pause.h"
#include "framework/storedfile.h"

using namespace fwtest;
using headless::DrawCall;

namespace {

int drawScoresCalls = 0, musicTicks = 0, tickAtWaitEnd = 0;
int CountDrawScores() { ++drawScoresCalls; return 0; }
int CountMusic() { ++musicTicks; tickAtWaitEnd = MilliSecs(); return 0; }

class Frame : public FwCore {
protected:
    void SetUp() override {
        FwCore::SetUp();
        ASSERT_EQ(Graphics(800, 600, 0, 60, 0), 1);
        SetVirtualResolution(1280, 960);
        // These counters are globals and would otherwise carry over from the test before.
        drawScoresCalls = musicTicks = 0;
        hook::DrawScores = CountDrawScores;
        hook::OSVM_Play = CountMusic;
        // The frame time is measured from LastFrame, so it has to start at the current clock
        // reading for the first frame to have a known length.
        LastFrame = MMillisecs();
        headless::ClearDraws();
    }
    // Returns copies in drawing order, so the result stays valid after ClearDraws.
    std::vector<DrawCall> Texts() {
        std::vector<DrawCall> v;
        for (auto& d : headless::Draws())
            if (d.kind == DrawCall::Text) v.push_back(d);
        return v;
    }
};

TEST_F(Frame, AverageSequenceWithSixteenMillisecondFrames) {
    // The new value is (1000 / Frametook + 2 * old) / 3 in whole numbers. With 16 ms the rate is
    // 62, so from 0 it goes 62 / 3 = 20, then (62 + 40) / 3 = 34, then (62 + 68) / 3 = 43.
    // Rounding down stops it at 60, as (62 + 120) / 3 is 60 again.
    const int expect[] = {20, 34, 43, 49, 53, 56, 58, 59, 60, 60, 60};
    for (int e : expect) {
        headless::SetTime(LastFrame + 16);
        FrameRate();
        EXPECT_EQ(Frametook, 16);
        EXPECT_EQ(FramesPerSec, e);
    }
    // From above, a steady rate settles at the rate itself.
    frameavg = 200;
    // Coming down there is no such gap: from 51 the next value is (50 + 102) / 3 = 50, the rate
    // itself.
    for (int i = 0; i < 40; ++i) {
        headless::SetTime(LastFrame + 20);
        FrameRate();
    }
    EXPECT_EQ(FramesPerSec, 50);
    // A frame longer than a second counts as 0.
    frameavg = 60;
    headless::SetTime(LastFrame + 1500);
    FrameRate();
    // 1000 / 1500 is 0 in whole numbers, so the average becomes (0 + 2 * 60) / 3 = 40.
    EXPECT_EQ(FramesPerSec, 40);
}

TEST_F(Frame, FrametookIsAtLeastOneWhenTheClockStepsBack) {
    headless::SetTime(5000);
    LastFrame = 9000;
    FrameRate();
    // 5000 - 9000 is -4000, which is raised to 1 so that the rate can be divided by it.
    EXPECT_EQ(Frametook, 1);
    EXPECT_EQ(LastFrame, 5000);
    // Extreme readings never overflow.
    LastFrame = INT32_MIN;
    headless::SetTime(INT32_MAX);
    FrameRate();
    // The true difference is 4294967295, too large for an int, so it is held at the largest int.
    EXPECT_EQ(Frametook, INT32_MAX);
}

// A frame shown in the same millisecond as the last counts as 1 ms: the
// rate is computed, not divided by zero.
TEST_F(Frame, AFrameOfZeroMillisecondsCountsAsOne) {
    frameavg = 60;
    headless::SetTime(LastFrame);
    FrameRate();
    EXPECT_EQ(Frametook, 1);
    EXPECT_EQ(FramesPerSec, (1000 + 2 * 60) / 3);
}

TEST_F(Frame, FramesArePacedToFifteenMilliseconds) {
    for (int i = 0; i < 5; ++i) {
        int before = LastFrame;
        fps(UseFPS, 0, 0);
        // The clock moves on in the sleeps of the wait, so an otherwise empty frame lasts exactly
        // the 15 ms.
        EXPECT_EQ(Frametook, 15);
        EXPECT_EQ(LastFrame, before + 15);
    }
    // A frame whose drawing took long waits only one sleep.
    headless::AdvanceTime(40);
    int before = MMillisecs();
    fps(UseFPS, 0, 0);
    // The 40 ms are already past the frame's time, yet one sleep of 1 ms is still made, which
    // gives 41.
    EXPECT_EQ(MMillisecs(), before + 1);
    EXPECT_EQ(Frametook, 41);
    // Five paced frames and the slow one make six; both hooks run once per frame, however long the
    // frame took.
    EXPECT_EQ(drawScoresCalls, 6);
    EXPECT_EQ(musicTicks, 6);
}

TEST_F(Frame, DrawingIsSubmittedBeforeTheWaitAndFlippedAfterIt) {
    // At each sleep of the wait the frame's drawing has reached the renderer
    // and the flip is still to come.
    std::vector<std::pair<int, int>> atSleep;  // submits, flips
    headless::OnDelay([&atSleep](int) {
        atSleep.push_back({headless::SubmitCount(), headless::FlipCount()});
    });
    fps(UseFPS, 0, 0);
    fps(UseFPS, 0, 0);
    headless::OnDelay(nullptr);
    ASSERT_FALSE(atSleep.empty());
    // In the first frame's wait the pair is 1 and 0, in the second's 2 and 1. Equal numbers would
    // mean a flip before the wait or a late submit.
    for (auto [submits, flips] : atSleep) EXPECT_EQ(submits, flips + 1);
    EXPECT_EQ(headless::SubmitCount(), 2);
    EXPECT_EQ(headless::FlipCount(), 2);
}

TEST_F(Frame, WaitIsBoundedWhenTheClockJumpsOrStalls) {
    // The clock stepped far back since the last frame.
    headless::SetTime(1000);
    // Waiting until the clock passes this value would take more than three weeks, so the wait must
    // be limited by something other than the target time.
    LastFrame = 2000000000;
    FrameWait();
    EXPECT_LE(MMillisecs(), 1000 + 17);
    EXPECT_GE(MMillisecs(), 1001);

    // The clock stands still: the wait still ends.
    int delays = 0;
    // Setting the clock back to 500 in each sleep hides the time that passed, so the wait has to
    // give up after a number of sleeps.
    headless::OnDelay([&delays](int) {
        ++delays;
        headless::SetTime(500);
    });
    headless::SetTime(500);
    LastFrame = 500;
    FrameWait();
    EXPECT_GE(delays, 1);
    EXPECT_LE(delays, 20);

    // The clock steps back during the wait.
    delays = 0;
    headless::OnDelay([&delays](int) {
        ++delays;
        if (delays == 3) headless::SetTime(10);
    });
    headless::SetTime(700);
    LastFrame = 700;
    FrameWait();
    // The step from 700 back to 10 comes in the third sleep and ends the wait there, instead of
    // stretching it by the lost time.
    EXPECT_EQ(delays, 3);
    headless::OnDelay(nullptr);
}

TEST_F(Frame, KeysAreHandledOncePerFrame) {
    // Two taps of a key before one frame count as one; handled singly they would switch the option
    // on and off again and leave it at 0.
    headless::KeyTap(VkTab);
    headless::KeyTap(VkTab);
    headless::KeyTap(VkF12);
    headless::KeyTap(VkF12);
    fps(UseFPS, 0, 0);
    EXPECT_EQ(OptionScreen, 1);
    EXPECT_EQ(DebugMode, 1);
    EXPECT_TRUE(std::filesystem::exists(data + "/Setup.ini"));
    // Setup.ini is written into the data folder, but the working folder must still be the week
    // folder afterwards.
    EXPECT_EQ(CurrentDir(), std::filesystem::canonical(week).string());
    // With the file deleted, the next frame shows that settings are not written again when no key
    // was tapped.
    std::filesystem::remove(data + "/Setup.ini");
    fps(UseFPS, 0, 0);
    EXPECT_EQ(OptionScreen, 1);
    EXPECT_EQ(DebugMode, 1);
    EXPECT_FALSE(std::filesystem::exists(data + "/Setup.ini"));
    headless::KeyTap(VkTab);
    headless::KeyTap(VkF12);
    fps(UseFPS, 0, 0);
    EXPECT_EQ(OptionScreen, 0);
    EXPECT_EQ(DebugMode, 0);
    EXPECT_TRUE(std::filesystem::exists(data + "/Setup.ini"));
}

TEST_F(Frame, EscOutsideAGameAndAltAloneDoNothing) {
    headless::KeyPress(VkEsc);
    headless::KeyPress(VkLAlt);
    headless::KeyPress(VkRAlt);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fps(UseFPS, 0, 0), 0);
    EXPECT_EQ(InGame, 0);
    headless::KeyRelease(VkLAlt);
    headless::KeyRelease(VkRAlt);
    headless::KeyRelease(VkEsc);
    // Both Alt keys were released first, because F4 together with either of them ends the program.
    headless::KeyPress(VkF4);  // F4 alone
    EXPECT_EQ(fps(UseFPS, 0, 0), 0);
    // While the pause menu is open no second one opens.
    InGame = 2;
    headless::KeyPress(VkEsc);
    EXPECT_EQ(fps(UseFPS, 0, 0), 0);
    EXPECT_EQ(InGame, 2);
}

TEST_F(Frame, SlowSystemModeFlipsEverySecondFrame) {
    Options[OptSlowSystem] = 1;
    int flips = headless::FlipCount();
    for (int i = 0; i < 6; ++i) fps(UseFPS, 0, 0);
    // Frames are shown and skipped in turn, so six frames give three flips and the even count
    // leaves SkipDraw at 0.
    EXPECT_EQ(headless::FlipCount() - flips, 3);
    EXPECT_EQ(SkipDraw, 0);
    Options[OptSlowSystem] = 0;
    flips = headless::FlipCount();
    for (int i = 0; i < 4; ++i) fps(UseFPS, 0, 0);
    EXPECT_EQ(headless::FlipCount() - flips, 4);
}

TEST_F(Frame, KeysOfASkippedFrameWaitForTheNextShownFrame) {
    Options[OptSlowSystem] = 1;
    // Makes the coming frame the skipped one. The tap must stay pending through it, or a key
    // pressed at that moment would be lost.
    SkipDraw = 1;
    headless::KeyTap(VkF11);
    fps(UseFPS, 0, 0);
    EXPECT_TRUE(comments.Empty());  // F11 not examined in a skipped frame
    fps(UseFPS, 0, 0);
    ASSERT_EQ(comments.Count(), 1u);  // the screenshot's message
    EXPECT_EQ(comments.First()->tick, 1);  // posted and drawn in the same frame
}

TEST_F(Frame, PointerIsLatchedOncePerFrame) {
    headless::MouseMoveTo(400, 300);
    EXPECT_EQ(mx, 0);
    fps(UseFPS, 0, 0);
    // Display positions are scaled to the virtual screen: 400 * 1280 / 800 = 640 and 300 * 960 /
    // 600 = 480. Until fps runs, the move is not seen.
    EXPECT_EQ(mx, 640);
    EXPECT_EQ(my, 480);
    headless::MouseMoveTo(200, 150);
    headless::MouseButton(1, true);
    headless::MouseButton(1, false);
    fps(UseFPS, 0, 0);
    EXPECT_EQ(wx, 640);
    EXPECT_EQ(wy, 480);
    EXPECT_EQ(mx, 320);
    EXPECT_EQ(my, 240);
}

TEST_F(Frame, PointerDrawnWhenAskedOrWhileThePanelIsOpen) {
    CommonIconsF = CreateImage(16, 16, 64);
    headless::MouseMoveTo(400, 300);
    struct Case { int flag, panel; bool drawn; } cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}};
    for (auto& c : cases) {
        OptionScreen = c.panel;
        headless::ClearDraws();
        fps(UseFPS, 0, c.flag);
        int n = 0;
        for (auto& d : headless::Draws()) {
            if (d.kind != DrawCall::Image || d.image != CommonIconsF || d.frame != 63) continue;
            ++n;
            // The icon is 16 wide and drawn at scale 1.5, so 24; half of that, 12, is added to the
            // pointer position 640.
            EXPECT_FLOAT_EQ(d.x, 652);
            EXPECT_FLOAT_EQ(d.y, 492);
            EXPECT_FLOAT_EQ(d.sx, 1.5f);
        }
        EXPECT_EQ(n, c.drawn ? 1 : 0) << c.flag << c.panel;
    }
}

TEST_F(Frame, DebugOverlayLines) {
    DebugMode = 1;
    // The overlay shows the value from before this frame, so the 57 set here appears although the
    // frame computes a new rate.
    FramesPerSec = 57;
    DrawMax[3] = 250;
    fps(UseFPS, 0, 0);
    std::vector<std::pair<int, std::string>> expect = {
        {2, "57"}, {40, "Collection : "}, {60, "Used Memory : "}, {80, "Drawn Images : "},
        {100, "Drawn Glow : "}, {120, "Drawn Particles : "}, {150, "Hit F12 to remove this"}};
    auto texts = Texts();
    ASSERT_GE(texts.size(), expect.size());
    for (size_t i = 0; i < expect.size(); ++i) {
        EXPECT_EQ(texts[i].x, 2);
        EXPECT_EQ(texts[i].y, expect[i].first);
        // rfind from position 0 tests whether the text starts with the label; the numbers behind
        // it depend on the run.
        EXPECT_EQ(texts[i].text.rfind(expect[i].second, 0), 0u) << texts[i].text;
        EXPECT_FLOAT_EQ(texts[i].sx, 1.5f);
    }
    EXPECT_EQ(texts[5].text, "Drawn Particles : 0/250");
}

TEST_F(Frame, CommentsStackUpwardAndAge) {
    AddComment("first", 1);
    AddComment("second", 1);
    AddComment("third", 1);
    DrawComments();
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "first");
    EXPECT_EQ(texts[0].y, 960 - 16);
    // Rows are 14 apart and the oldest comment has the lowest one: 16, 30 and 44 above the bottom
    // edge.
    EXPECT_EQ(texts[1].y, 960 - 30);
    EXPECT_EQ(texts[2].y, 960 - 44);
    EXPECT_EQ(texts[0].x, 0);

    // Highlighted in the first 59 frames, plain afterwards, gone after 180.
    for (int frame = 2; frame <= 180; ++frame) {
        headless::ClearDraws();
        DrawComments();
        const DrawCall* box = nullptr;
        const DrawCall* text = nullptr;
        for (auto& d : headless::Draws()) {
            if (d.kind == DrawCall::Rect && !box) box = &d;
            if (d.kind == DrawCall::Text && !text) text = &d;
        }
        ASSERT_TRUE(box && text);
        bool fresh = frame < 60;
        EXPECT_EQ(box->r, fresh ? 255 : 0) << frame;
        EXPECT_EQ(box->g, fresh ? 255 : 0) << frame;
        EXPECT_EQ(box->b, 0);
        EXPECT_FLOAT_EQ(box->alpha, 0.7f);
        EXPECT_EQ(box->w, TextWidth("first"));
        EXPECT_EQ(text->r, fresh ? 0 : 255) << frame;
        EXPECT_FLOAT_EQ(text->alpha, 1);
        // In frame 180 the comments are still drawn and then removed, so the count drops to 0
        // although the box and text were found.
        EXPECT_EQ(comments.Count(), frame < 180 ? 3u : 0u) << frame;
    }
    headless::ClearDraws();
    DrawComments();
    EXPECT_TRUE(Texts().empty());

    // When the oldest has gone the others move down a row.
    AddComment("old", 1);
    for (int i = 0; i < 100; ++i) DrawComments();
    AddComment("new", 1);
    // The old comment has now been drawn 100 + 80 = 180 times and is gone; the new one has reached
    // 80 and takes the lowest row.
    for (int i = 0; i < 80; ++i) DrawComments();
    headless::ClearDraws();
    DrawComments();
    texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "new");
    EXPECT_EQ(texts[0].y, 960 - 16);
    EXPECT_EQ(com->txt, "new");
}

TEST_F(Frame, CommentsAreTheLastThingDrawnAndAgeEveryFrame) {
    Options[OptSlowSystem] = 1;
    AddComment("Saved Screenshot", 1);
    // The pointer is asked for as well, so the check below also shows that comments come after it.
    fps(UseFPS, 0, 1);
    fps(UseFPS, 0, 1);  // a skipped frame ages it too
    EXPECT_EQ(comments.First()->tick, 2);
    auto& draws = headless::Draws();
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().kind, DrawCall::Text);
    EXPECT_EQ(draws.back().text, "Saved Screenshot");
}

TEST_F(Frame, EscDuringAGameRunsThePauseMenuAndMovesGameStart) {
    struct Case { std::vector<int> keys; int result; } cases[] = {
        {{VkSpace}, PauseContinue}, {{VkDown, VkSpace}, PauseQuit}};
    for (auto& c : cases) {
        InGame = 1;
        GameStart = 5000;
        const int start = MMillisecs();
        bool released = false;
        headless::KeyPress(VkEsc);
        // Esc is held for ten seconds, then the menu is worked with keys.
        headless::OnDelay([&](int now) {
            if (!released && now - start >= 10000) {
                released = true;
                headless::KeyRelease(VkEsc);
            }
        });
        int flips = 0;
        headless::OnFlip([&](int) {
            // Flips made while Esc is still held are not counted, so the key schedule starts at
            // the release. For Down and Space: Down is pressed at flip 2 and released at 4, Space
            // pressed at 6 and due for release at 8.
            if (!released) return;
            ++flips;
            // Key n goes down at menu flip 4n + 2 and up at flip 4n + 4.
            size_t n = (size_t)(flips / 4);
            if (flips % 4 == 2 && n < c.keys.size()) headless::KeyPress(c.keys[n]);
            if (flips % 4 == 0 && n >= 1 && n - 1 < c.keys.size()) headless::KeyRelease(c.keys[n - 1]);
        });
        int result = fps(UseFPS, 0, 0);
        const int elapsed = MMillisecs() - start;
        headless::OnDelay(nullptr);
        headless::OnFlip(nullptr);
        // The menu may close before the flip that releases its last key, and a key left down would
        // reach the next frame.
        for (int k : c.keys) headless::KeyRelease(k);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(InGame, 1);
        // GameStart moves forward by the time spent in the menu: at least the ten seconds Esc was
        // held, at most the length of the whole call.
        EXPECT_GE(GameStart - 5000, 10000);
        EXPECT_LE(GameStart - 5000, elapsed);
        // The next frame opens no menu.
        EXPECT_EQ(fps(UseFPS, 0, 0), 0);
    }
}

struct ExitCalled {
    int status;
};
[[noreturn]] void ThrowExit(int status) { throw ExitCalled{status}; }

TEST_F(Frame, AltF4WithEitherAltOrATerminateRequestEndsTheProgram) {
    auto oldExit = ExitProcess;
    ExitProcess = ThrowExit;
    struct Case { int alt; bool terminate; } cases[] = {{VkLAlt, false}, {VkRAlt, false}, {0, true}};
    for (auto& c : cases) {
        headless::Reset();
        // The program's end closes the log, so each pass returns to the week folder and opens an
        // emptied log that holds just its own lines.
        ChangeDir(week);
        OpenDebugLog(data + "/Debug.txt");
        ASSERT_EQ(Graphics(800, 600, 0, 60, 0), 1);
        if (c.terminate) {
            headless::Terminate();
        } else {
            headless::KeyPress(VkF4);
            headless::KeyPress(c.alt);
        }
        // The closing screen waits for an answer: the window is closed.
        headless::OnDelay([](int) { headless::Terminate(); });
        ClearSaveFailures();  // the saves of earlier tests are not this run's
        // Without this flag a call to fps that simply returned would pass, since the status is
        // checked only in the catch.
        bool ended = false;
        try {
            fps(UseFPS, 0, 0);
        } catch (const ExitCalled& e) {
            ended = true;
            EXPECT_EQ(e.status, 0);
        }
        headless::OnDelay(nullptr);
        EXPECT_TRUE(ended) << c.alt;
        EXPECT_TRUE(std::filesystem::exists(data + "/Setup.ini"));
        auto lines = LogLines();
        EXPECT_TRUE(Contains(lines, "Closing Up"));
        // Deleted so that the next pass has to write its own file to pass the check above.
        std::filesystem::remove(data + "/Setup.ini");
    }
    ExitProcess = oldExit;
    ChangeDir(week);
}

TEST(FrameClock, MMillisecsIsThePlatformClock) {
    headless::Reset();
    headless::SetTime(12345);
    EXPECT_EQ(MMillisecs(), 12345);
    // Puts the clock back so that 12345 is not the starting time of a later test.
    headless::Reset();
}

class Log : public FwCore {};

TEST_F(Log, LinesAreBytesWithCrLf) {
    Debug("one");
    Debug("");
    Debug(std::string("caf\xe9", 4));
    CloseDebugLog();
    // The bytes add up to 3 + 2 for "one", 2 for the empty line and 4 + 2 for the last, 13 in all.
    // The byte 0xE9 is written as it is, not turned into a longer encoding.
    EXPECT_EQ(ReadAll(data + "/Debug.txt"), std::string("one\r\n\r\ncaf\xe9\r\n", 13));
    // With no log open nothing happens.
    EXPECT_EQ(DebugFile, 0);
    EXPECT_EQ(Debug("dropped"), 0);
    EXPECT_EQ(ReadAll(data + "/Debug.txt").size(), 13u);
}

TEST_F(Log, EveryLineIsOnDiskAtOnce) {
    // A killed program keeps its log up to the last line written.
    Debug("before the crash");
    // The log is still open here, so the text is found only if Debug passes the line on to the
    // file before it returns.
    EXPECT_EQ(ReadAll(data + "/Debug.txt"), "before the crash\r\n");
}

TEST_F(Log, OpeningAgainEmptiesTheLog) {
    Debug("old run");
    // The first log has not been closed at this point, so opening must also work over an open one.
    OpenDebugLog(data + "/Debug.txt");
    Debug("new run");
    EXPECT_EQ(LogLines(), std::vector<std::string>{"new run"});
}

}  // namespace
