// The start test with its latches, the game's date, and date navigation.
#include <gtest/gtest.h>

#include <vector>

#include "framework/dates.h"
#include "framework/appstate.h"
#include "framework/dates.h"
#include "framework/display.h"
#include "framework/frame.h"
#include "framework/keycodes.h"
#include "framework/settings.h"
#include "game/state.h"
#include "main/calendar.h"
#include "main/chosendate.h"
#include "main/datenav.h"
#include "main/startprompt.h"
#include "main/title.h"
#include "tests/main/title_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

constexpr int kZ = 90, kX = 88, kUp = 38, kDown = 40, kLeft = 37, kRight = 39;

struct Played { int d, m, y, code, day, inGame; };
std::vector<Played> played;
void RecordGame() { played.push_back({MyD, MyM, MyY, GameMode, PlayDay, InGame}); }

class StartTest : public TitleScreenTest {
protected:
    void SetUp() override {
        OpenTitleScreen(15, 6, 2026);
        SetDefaults();
        optin = -300;
        played.clear();
        PlayGameFn = RecordGame;
    }
    void TearDown() override {
        PlayGameFn = saved_;
        TitleScreenTest::TearDown();
    }
    // The part of a title frame that matters here: start step, calendar,
    // date code, navigation.
    void Frame(TitleState& s) {
        if (s.slide < 32) ++s.slide;
        StartStep(s);
        DrawCalendar(s);
        UpdateDateCode();
        NavigateDate(s);
    }
    void (*saved_)() = PlayGameFn;
};

TEST_F(StartTest, PromptNamesButtonOne) {
    EXPECT_EQ(StartPromptText(), "Press Start (Z) To Begin");
}

TEST_F(StartTest, StartsTheFrameAfterTheButtonIsSeen) {
    TitleState s;
    Frame(s);
    headless::KeyPress(kZ);
    Frame(s);  // sampled here
    EXPECT_TRUE(played.empty());
    headless::KeyRelease(kZ);
    Frame(s);  // starts on the previous sample, though released
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].inGame, 1);
    EXPECT_EQ(InGame, 0);
    EXPECT_EQ(s.escLatch, 1);
    EXPECT_EQ(s.startLatch, 0);  // nothing held when the game came back
    EXPECT_EQ(played[0].code, DateCode(15, 6, 2026));
    Frame(s);
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(StartTest, HeldButtonAfterAGameStartsNoOther) {
    TitleState s;
    Frame(s);
    headless::KeyPress(kX);
    Frame(s);
    Frame(s);  // game 1; X still held when it returns
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(s.startLatch, 1);
    EXPECT_EQ(s.slide, 0);
    for (int i = 0; i < 5; ++i) Frame(s);
    EXPECT_EQ(played.size(), 1u);
    headless::KeyRelease(kX);
    Frame(s);
    EXPECT_EQ(s.startLatch, 0);
    headless::KeyPress(kZ);
    Frame(s);
    Frame(s);
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(StartTest, OtherPlayersButtonsStartWhenBound) {
    KeyV[3 * 20 + 13] = 66;  // player 4's Button 4 on B
    TitleState s;
    headless::KeyPress(VkB);
    Frame(s);
    Frame(s);
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(StartTest, NoStartWhileOptionsPanelIsOut) {
    TitleState s;
    headless::KeyPress(kZ);
    Frame(s);
    optin = -250;
    Frame(s);
    Frame(s);
    EXPECT_TRUE(played.empty());
    optin = -268;
    Frame(s);
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(StartTest, FutureDateShowsNoPromptAndStartsNothing) {
    MyD = 16;
    TitleState s;
    Frame(s);  // the calendar finds a future day
    EXPECT_EQ(s.future, 1);
    headless::KeyPress(kZ);
    headless::ClearDraws();
    Frame(s);
    Frame(s);
    EXPECT_TRUE(played.empty());
    for (const auto& d : headless::Draws())
        EXPECT_EQ(d.text.find("Press Start"), std::string::npos);
    EXPECT_EQ(s.startDown, 0);  // not sampled while hidden
}

TEST_F(StartTest, StartAndStepInOneFrameAgree) {
    // Z and Right first seen in the same frame: the game that starts next
    // plays the date whose code and weekday the calendar drew, and that is
    // the date recorded as chosen during the game.
    TitleState s;
    Frame(s);
    headless::KeyPress(kZ);
    headless::KeyPress(kRight);
    Frame(s);
    EXPECT_EQ(MyD, 16);
    headless::KeyRelease(kZ);
    headless::KeyRelease(kRight);
    Frame(s);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].d, 15);
    EXPECT_EQ(played[0].m, 6);
    EXPECT_EQ(played[0].code, DateCode(15, 6, 2026));
    EXPECT_EQ(played[0].day, WeekdayIndex(15, 6, 2026));
    // The selection the player moved to stands again afterwards.
    EXPECT_EQ(MyD, 16);
}

TEST_F(StartTest, OneStepPerPressAndOrderOfDirections) {
    TitleState s;
    MyD = 10;
    Frame(s);
    headless::KeyPress(kUp);
    headless::KeyPress(kRight);
    Frame(s);
    EXPECT_EQ(MyD, 3);
    Frame(s);
    Frame(s);
    EXPECT_EQ(MyD, 3);
    headless::KeyRelease(kUp);
    Frame(s);  // right still held: no second step
    EXPECT_EQ(MyD, 3);
    headless::KeyRelease(kRight);
    Frame(s);
    headless::KeyPress(kDown);
    Frame(s);
    EXPECT_EQ(MyD, 10);
    headless::KeyRelease(kDown);
    // Player 2 left and player 1 down together: player 1's step only.
    KeyV[20 + 3] = 65;  // player 2 left on A
    Frame(s);
    headless::KeyPress(VkA);
    headless::KeyPress(kDown);
    Frame(s);
    EXPECT_EQ(MyD, 17);
}

TEST_F(StartTest, NavigationAcrossMonthAndYear) {
    TitleState s;
    MyD = 31; MyM = 12; MyY = 2026;
    Frame(s);
    headless::KeyPress(kRight);
    Frame(s);
    EXPECT_EQ(MyD, 1);
    EXPECT_EQ(MyM, 1);
    EXPECT_EQ(MyY, 2027);
    headless::KeyRelease(kRight);
    Frame(s);
    headless::KeyPress(kLeft);
    Frame(s);
    EXPECT_EQ(MyD, 31);
    EXPECT_EQ(MyM, 12);
    EXPECT_EQ(MyY, 2026);
    headless::KeyRelease(kLeft);
    Frame(s);
    headless::KeyPress(kUp);
    MyD = 3; MyM = 3; MyY = 2024;
    Frame(s);
    EXPECT_EQ(MyD, 29);
    EXPECT_EQ(MyM, 2);
}

TEST_F(StartTest, PanelOutMovesNothingButFreesTheLatch) {
    TitleState s;
    Frame(s);
    optin = -250;
    headless::KeyPress(kRight);
    Frame(s);
    EXPECT_EQ(MyD, 15);
    headless::KeyRelease(kRight);
    Frame(s);
    headless::KeyPress(kRight);
    Frame(s);
    optin = -300;
    Frame(s);  // still held from while the panel was out: moves once
    EXPECT_EQ(MyD, 16);
    Frame(s);
    EXPECT_EQ(MyD, 16);
}

}  // namespace
