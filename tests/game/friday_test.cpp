// The Friday time limit: the clock text and place, the warning beeps on a
// normal run and after stalls, the time out, pauses, a clock that wraps,
// and no clock on the other days.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "game/frame/friday.h"
#include "game/state.h"
#include "hud_fixture.h"

namespace {

class Friday : public HudFixture {
protected:
    Game g;
    static constexpr int kLimit = 20 * 60000;

    void SetUp() override {
        HudFixture::SetUp();
        LoadEffects({35});
        PlayDay = 4;
        endoftime = kLimit;
        countdown = 11000;
        GameStart = 1000;
    }
    void TearDown() override {
        PlayDay = 0;
        GameStart = 0;
        HudFixture::TearDown();
    }
    // The frame whose clock reading leaves `left` ms; true when it beeped.
    bool FrameAt(int left) {
        headless::SetTime(GameStart + kLimit - left);
        headless::ClearDraws();
        headless::ClearAudio();
        FridayLimitStep(g);
        return !Played().empty();
    }
    std::string ClockText() {
        const auto t = Texts();
        return t.size() == 1 ? t[0].text : "?";
    }
};

// A run from 15 s left to the time out, a frame every 16 ms: twelve beeps,
// the first at 11 s or less, the last in the frame of the time out.
TEST_F(Friday, TwelveBeepsOnANormalRun) {
    std::vector<int> beeps;
    int left = 15000;
    for (; g.endcode == EndRunning; left -= 16) {
        ASSERT_GT(left, -100);
        if (FrameAt(left)) beeps.push_back(g.timeleft);
    }
    ASSERT_EQ(beeps.size(), 12u);
    for (size_t i = 0; i + 1 < beeps.size(); ++i) {
        const int due = 11000 - 1000 * static_cast<int>(i);
        EXPECT_LE(beeps[i], due);
        EXPECT_GT(beeps[i], due - 16);
    }
    EXPECT_EQ(beeps.back(), 0);
    EXPECT_EQ(g.endcode, EndOver);
    EXPECT_EQ(g.timeleft, 0);
    EXPECT_EQ(ClockText(), "00:00");
}

// Beeps that fell due during a stall come one a frame; a stall past the
// time out gives one beep, in the frame of the time out.
TEST_F(Friday, StalledFrames) {
    struct Row {
        int countdown;            // as the frames before left it
        std::vector<int> lefts;   // time left in successive frames
        std::vector<bool> beeps;  // a beep in that frame
        int endcode;
    };
    const Row rows[] = {
        {11000, {11500, 8200, 8184, 8168, 8152, 8000, 7984},
         {false, true, true, true, false, true, false}, EndRunning},
        {5000, {5500, -3000}, {false, true}, EndOver},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lefts[1]);
        countdown = r.countdown;
        g = Game{};
        std::vector<bool> heard;
        for (int left : r.lefts) heard.push_back(FrameAt(left));
        EXPECT_EQ(heard, r.beeps);
        EXPECT_EQ(g.endcode, r.endcode);
    }
}

// The clock text, mm:ss of the whole seconds left, at (JScrw / 2, 50)
// left-aligned in the colour the score line left.
TEST_F(Friday, ClockText) {
    struct Row {
        int left;
        const char* text;
    };
    const Row rows[] = {{kLimit, "20:00"}, {425000, "07:05"}, {60999, "01:00"}, {59999, "00:59"},
                        {1000, "00:01"},   {999, "00:00"},    {1, "00:00"}};
    for (const Row r : rows) {
        SCOPED_TRACE(r.left);
        countdown = 0;
        SetCol(80, 255, 80, 1);
        FrameAt(r.left);
        EXPECT_EQ(g.timeleft, r.left);
        EXPECT_EQ(g.endcode, EndRunning);
        const auto t = Texts();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].text, r.text);
        EXPECT_FLOAT_EQ(t[0].x, JScrw / 2);
        EXPECT_FLOAT_EQ(t[0].y, 50);
        EXPECT_EQ(t[0].r, 80);
        EXPECT_EQ(t[0].g, 255);
        EXPECT_EQ(t[0].b, 80);
    }
}

// The time left is the limit less the clock since GameStart; the frame
// routine moves GameStart on by every pause, so a pause takes nothing off.
// The clock may wrap past its largest value during a game.
TEST_F(Friday, TimeLeftAcrossPausesAndClockWraps) {
    struct Row {
        int start, now, left;
    };
    const Row rows[] = {
        {1000, 1000, kLimit},
        {1000, 1000 + 75000, kLimit - 75000},
        {INT_MAX - 5000, INT_MIN + 4999, kLimit - 10000},  // 10000 ms across the wrap
        {INT_MIN + 10, INT_MIN + 10 + kLimit, 0},
        {-60000, 30000, kLimit - 90000},
        {5000, 4000, kLimit},  // a clock that stepped back counts nothing
        {0, kLimit + 123456, 0},
    };
    for (const Row r : rows) {
        SCOPED_TRACE(testing::Message() << r.start << " " << r.now);
        EXPECT_EQ(FridayTimeLeft(r.now, r.start, kLimit), r.left);
    }
    // Through the step: 11.2 s left, a 2-minute pause, the same 11.2 s and
    // no beep owed for the pause.
    EXPECT_FALSE(FrameAt(11200));
    GameStart += 120000;
    headless::AdvanceTime(120000 + 16);
    headless::ClearAudio();
    FridayLimitStep(g);
    EXPECT_EQ(g.timeleft, 11200 - 16);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(g.endcode, EndRunning);
    // A game begun just before the clock wraps ends on time after it.
    g = Game{};
    countdown = 11000;
    GameStart = INT_MAX - 1000;
    headless::SetTime(static_cast<int>(static_cast<unsigned>(GameStart) + kLimit - 1));
    FridayLimitStep(g);
    EXPECT_EQ(g.timeleft, 1);
    EXPECT_EQ(g.endcode, EndRunning);
    headless::AdvanceTime(1);
    FridayLimitStep(g);
    EXPECT_EQ(g.endcode, EndOver);
}

// Any other day: no clock, no beep, no time out, however late.
TEST_F(Friday, NothingOnOtherDays) {
    for (int day : {0, 1, 2, 3, 5, 6}) {
        SCOPED_TRACE(day);
        PlayDay = day;
        g = Game{};
        countdown = 11000;
        for (int left : {11000, 500, 0, -60000}) FrameAt(left);
        EXPECT_TRUE(headless::Draws().empty());
        EXPECT_TRUE(Played().empty());
        EXPECT_EQ(g.endcode, EndRunning);
        EXPECT_EQ(countdown, 11000);
    }
}

}  // namespace
