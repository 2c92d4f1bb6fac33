// Game entry and the opening of a game: nothing drawn from the generator,
// the previous game's lists gone, the day card alone.
#include <gtest/gtest.h>

#include <memory>

#include "framework/display.h"
#include "game/badges.h"
#include "game/setup/levelsetup.h"
#include "game/setup/reset.h"
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "../world/world_helpers.h"
#include "game_display.h"

namespace {

Game game;  // the running game each test opens

// Seeding before every entry makes the check exact: a single draw inside GameEntry would move the
// generator off the position it has straight after SeedRnd(4321). All seven weekdays are tried
// because PlayDay may lead to different set-up.
TEST(GameEntry, DrawsNoRandomNumber) {
    for (int day = 0; day < 7; ++day) {
        PlayDay = day;
        SeedRnd(4321);
        GameEntry();
        EXPECT_TRUE(GeneratorAt(4321)) << "weekday " << day;
    }
}

// The completion list is global and StartGame leaves it alone, so the fixture empties it on both
// sides of a test. Without that, the count checked below would include records from another test.
class GameStart : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenGameDisplay());
        ClearList(complete);
    }
    void TearDown() override {
        EndGraphics();
        ClearList(complete);
    }
};

// What a game that was quit early leaves behind.
void LeaveAPreviousGame() {
    for (int i = 0; i < 3; ++i) {
        // The global pointer and the list share ownership. After the loop sp still holds the third
        // card, so a reset has to drop both the list entry and the pointer before that card is
        // freed.
        sp = std::make_shared<lash>();
        sp->t = 100.0f + i;
        sp->b = static_cast<float>(i);
        ListAddLast(splash, sp);
    }
    for (int i = 0; i < 2; ++i) {
        bul = std::make_shared<let>();
        ListAddLast(bullets, bul);
        su = std::make_shared<ck>();
        ListAddLast(sucks, su);
    }
    for (int i = 0; i < 4; ++i) {
        bad = std::make_shared<die>();
        ListAddLast(baddies, bad);
        part = std::make_shared<icle>();
        ListAddLast(particles, part);
    }
    // One record is added per call and none is removed by a start, which is why the caller expects
    // day + 1 of them: 1 after weekday 0, 7 after weekday 6.
    comp = std::make_shared<lete>();
    comp->day = 7;
    ListAddLast(complete, comp);
    // Every value from here on differs from what a fresh game is expected to hold, so a reset that
    // skips one of them shows up.
    combo = 3;
    combocount = 7;
    mapsize = 960;
    pams = 12345;
    game.endcode = EndQuit;
    game.ox = 20;
    game.oy = -8;
    bashed = 11;
    exits = 9;
    exitt = 4;
    score = 120;
    Mybadges = 6;
    MyBest[1] = 3;
    MyBest[30] = 1;
    LevelFallbacks = FallbackExit | FallbackStartGems;
    BadgeCellX[16] = 40;
    BadgeCellY[1] = 7;
}

TEST_F(GameStart, LeavesOnlyTheDayCard) {
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        LeaveAPreviousGame();
        // Weak pointers watch the old objects without keeping them alive. A shared pointer here
        // would itself stop them from expiring.
        std::weak_ptr<die> oldEnemy = baddies.First();
        std::weak_ptr<lash> oldCard = splash.First();
        PlayDay = day;
        SeedRnd(2231409);
        StartGame(game);
        EXPECT_TRUE(GeneratorAt(2231409));

        ASSERT_EQ(splash.Count(), 1u);
        const auto card = splash.First();
        EXPECT_EQ(card, sp);
        EXPECT_EQ(card->x, 0);
        EXPECT_EQ(card->y, 0);
        EXPECT_EQ(card->t, 1.0f);
        // The weekday cards start at 30, so weekday 0 gives 30 and weekday 6 gives 36.
        EXPECT_EQ(card->b, static_cast<float>(day + 30));
        EXPECT_TRUE(bullets.Empty());
        EXPECT_TRUE(sucks.Empty());
        EXPECT_TRUE(baddies.Empty());
        EXPECT_TRUE(particles.Empty());
        EXPECT_EQ(bul, nullptr);
        EXPECT_EQ(su, nullptr);
        EXPECT_EQ(bad, nullptr);
        EXPECT_EQ(part, nullptr);
        EXPECT_TRUE(oldEnemy.expired());
        EXPECT_TRUE(oldCard.expired());
        EXPECT_EQ(complete.Count(), static_cast<size_t>(day + 1));  // never emptied

        EXPECT_EQ(combo, 0);
        EXPECT_EQ(combocount, 0);
        EXPECT_EQ(mapsize, 256);
        EXPECT_EQ(pams, 0);
        EXPECT_EQ(game.endcode, EndRunning);
        EXPECT_EQ(game.ox, 0);
        EXPECT_EQ(game.oy, 0);
        EXPECT_EQ(score, 0);
        EXPECT_EQ(Mybadges, 0);
        // The OR is zero only when both entries are zero, so one line covers two places in the
        // array.
        EXPECT_EQ(MyBest[1] | MyBest[30], 0);
        EXPECT_EQ(LevelFallbacks, 0);
        EXPECT_EQ(BadgeCellX[16] | BadgeCellY[1], 0);
        // Not reset from game to game.
        EXPECT_EQ(bashed, 11);
        EXPECT_EQ(exits, 9);
        EXPECT_EQ(exitt, 4);
        EXPECT_EQ(IsDark, day == 6 ? 2 : 0);
        EXPECT_EQ(foundnear[1], day == 1 ? 150 : day == 5 ? 120 : 90);
        EXPECT_EQ(Title[17], "Badge of Destruction");
    }
}

TEST_F(GameStart, PointerGoesJustBeyondTheScreen) {
    StartGame(game);
    // 800 x 600 window, virtual 1280 x 960: window pixel (800, 600).
    EXPECT_EQ(MouseX(), 800);
    EXPECT_EQ(MouseY(), 600);
    // Scaling alone gives 800 * 1280 / 800 = 1280; the expected 1281 is one further, and likewise
    // 961 against 960.
    EXPECT_EQ(VirtualMouseX(), 1281.0f);
    EXPECT_EQ(VirtualMouseY(), 961.0f);
}

// Runs the steps of a start one at a time, because their order matters: the first drops cards and
// bullets, the second empties the other lists and makes a new card that is in no list, and only
// AddDayCard puts a card in the list.
TEST_F(GameStart, EmptyingLeavesAFreshCardOutsideTheList) {
    LeaveAPreviousGame();
    LevelStartReset();
    EXPECT_TRUE(splash.Empty());
    EXPECT_EQ(sp, nullptr);
    EXPECT_TRUE(bullets.Empty());
    EXPECT_EQ(bul, nullptr);
    EXPECT_FALSE(baddies.Empty());  // emptied by the next step
    EmptyGameLists();
    EXPECT_TRUE(sucks.Empty() && baddies.Empty() && particles.Empty());
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->x | sp->y, 0);
    EXPECT_EQ(sp->t, 0.0f);
    EXPECT_EQ(sp->b, 0.0f);
    EXPECT_TRUE(splash.Empty());
    AddDayCard(game);
    EXPECT_EQ(splash.Count(), 1u);
}

TEST_F(GameStart, FirstGameOfARun) {
    // Nothing left over: no pass is made and the day card is the only card.
    ClearList(splash);
    // The lists and pointers are globals that earlier tests fill, so a first game has to be
    // imitated by clearing them by hand.
    ClearList(bullets);
    sp.reset();
    bul.reset();
    PlayDay = 4;
    StartGame(game);
    ASSERT_EQ(splash.Count(), 1u);
    EXPECT_EQ(splash.First()->b, 34.0f);
}

}  // namespace
