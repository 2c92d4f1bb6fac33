// The cards, the HUD and the Friday clock in whole game frames after the
// level set-up of a date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/dates.h"
#include "game/badges.h"
#include "game/dayrules.h"
#include "game/play.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "hud_fixture.h"

namespace {

class CardFrames : public HudFixture {
protected:
    Game g;

    void SetUp() override {
        HudFixture::SetUp();
        FillDayRules();
        LoadEffects({41, 42, 43, 44, 45, 46, 47, 35});
        InGame = 1;
        DebugMode = 0;
    }
    void TearDown() override {
        InGame = 0;
        HudFixture::TearDown();
    }
    bool Drew(const std::string& text) const {
        for (const auto& t : Texts())
            if (t.text == text) return true;
        return false;
    }
};

// The day card of a Wednesday: its title from the first frame, its sound
// in the 29th frame only, gone after the 540th.
TEST_F(CardFrames, DayCardOfAGame) {
    ChooseDate(2026, 12, 16);
    ASSERT_EQ(PlayDay, 2);
    SetUpGame(g);
    ASSERT_EQ(splash.Count(), 1u);
    std::vector<int> soundFrames;
    for (int frame = 1; frame <= 541; ++frame) {
        headless::ClearDraws();
        headless::ClearAudio();
        GameFrame(g);
        ASSERT_EQ(g.frame, frame);
        // Frame f shows the card at age f + 1.
        if (frame == 1 || frame == 178) {
            EXPECT_TRUE(Drew("Wider Wednesdays")) << frame;
        }
        if (frame == 179) {
            EXPECT_FALSE(Drew("Wider Wednesdays"));
        }
        if (frame <= 539) {
            EXPECT_TRUE(Drew("much more open")) << frame;
        }
        if (!Played().empty()) soundFrames.push_back(frame);
        EXPECT_EQ(splash.Count(), frame < 540 ? 1u : 0u) << frame;
        EXPECT_TRUE(Drew("0000000000")) << frame;
    }
    EXPECT_EQ(soundFrames, std::vector<int>{29});
}

// A Friday game counts its clock down from the limit of its date, drawn
// under the score; other days draw no clock.
TEST_F(CardFrames, FridayClockCountsDown) {
    ChooseDate(2026, 12, 18);
    ASSERT_EQ(PlayDay, 4);
    SetUpGame(g);
    const int limit = endoftime;
    ASSERT_GE(limit, 20 * 60000);
    int before = limit;
    for (int frame = 1; frame <= 120; ++frame) {
        headless::ClearDraws();
        GameFrame(g);
        EXPECT_LE(g.timeleft, before);
        before = g.timeleft;
    }
    EXPECT_LT(g.timeleft, limit - 1000);
    EXPECT_GT(g.timeleft, limit - 3000);
    EXPECT_TRUE(Drew(MillstoTime(g.timeleft, 1, 1, 0, 0)));
    EXPECT_EQ(g.endcode, EndRunning);

    ChooseDate(2026, 12, 17);
    Game thursday;
    SetUpGame(thursday);
    headless::ClearDraws();
    GameFrame(thursday);
    for (const auto& t : Texts()) EXPECT_FALSE(t.text.size() == 5 && t.text[2] == ':') << t.text;
}

}  // namespace
