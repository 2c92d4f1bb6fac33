// Caves on which a search of the level set-up could never end: the set-up
// finds that out without drawing, takes its fixed rule, and still lays out
// a winnable game (every badge and the exit on cells of their own).
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "game/badges.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "levelsetup_helpers.h"
#include "platform/platform.h"
#include "world/cave.h"
#include "world/regions.h"
#include "../world/world_helpers.h"
#include "world/lists.h"

namespace {

using Hole = std::array<int, 4>;  // x0, y0, x1, y1 emptied

void Craft(const std::vector<Hole>& holes) {
    CraftCave(holes);
    PlayDay = 2;
    WriteBadgeTable(PlayDay);
}

void StartAt(int x, int y) {
    game.px = x;
    game.py = y;
    grip[1] = pam[CellIndex(x, y)];
}

// Everything after the start cell, as the set-up runs it.
void PlaceAll() {
    SetGameTimers();
    PlaceExit(game);
    PlaceClawAndWater(game);
    PlaceBadges(game);
    PlaceEnemies(game);
    PlaceGems(game);
}

int Enemies() {
    int n = 0;
    baddies.ForEach([&](const std::shared_ptr<die>&) { ++n; });
    return n;
}

TEST(LevelSetupFallback, OneRegionPutsTheExitOnFarDirtWithoutDrawing) {
    Craft({{10, 10, 20, 20}});
    StartAt(15, 15);
    SeedRnd(5150);
    PlaceExit(game);
    EXPECT_TRUE(GeneratorAt(5150));
    EXPECT_EQ(LevelFallbacks, FallbackExit);
    EXPECT_EQ(exitx, 255);
    EXPECT_EQ(exity, 255);
    EXPECT_EQ(map[CellIndex(exitx, exity)], TileDirt);
    EXPECT_NE(grip[4], grip[1]);
}

TEST(LevelSetupFallback, TwoRegionsNeedNoExitFallback) {
    Craft({{10, 10, 20, 20}, {100, 100, 104, 104}});
    StartAt(15, 15);
    PlaceExit(game);
    EXPECT_EQ(LevelFallbacks, 0);
    EXPECT_GE(exitx, 100);
    EXPECT_LE(exitx, 104);
    EXPECT_NE(grip[4], grip[1]);
}

// A start region of one cell: both walks stay on it. Water would replace
// the Claw there; it goes to a dirt neighbour instead, and the Claw stays.
TEST(LevelSetupFallback, WaterNeverReplacesTheClaw) {
    Craft({{50, 50, 50, 50}, {100, 100, 104, 104}});
    StartAt(50, 50);
    PlaceExit(game);
    PlaceClawAndWater(game);
    EXPECT_EQ(levelcells, 26);
    EXPECT_EQ(map[CellIndex(50, 50)], 56);
    EXPECT_EQ(map[CellIndex(51, 50)], 57);  // right of the start cell
    EXPECT_EQ(BadgeCellX[7], 51);
    EXPECT_EQ(grip[2], grip[1]);
    EXPECT_EQ(grip[3], grip[1]);
    EXPECT_TRUE(LevelFallbacks & FallbackWater);
}

// A start region of two cells: whichever cell each walk ends on, the Claw
// and the Water badge end up on different cells.
TEST(LevelSetupFallback, ClawAndWaterNeverShareACell) {
    for (int seed = 1; seed <= 400; ++seed) {
        Craft({{50, 50, 51, 50}, {100, 100, 104, 104}});
        StartAt(50, 50);
        SeedRnd(seed);
        PlaceClawAndWater(game);
        const int start = map[CellIndex(50, 50)], beside = map[CellIndex(51, 50)];
        ASSERT_TRUE((start == 56 && beside == 57) || (start == 57 && beside == 56)) << seed;
    }
}

// A cave with only the start, the exit and three more regions: three badges
// by search or nearest distance, the rest laid into dirt, all apart. (A
// large start region keeps each free-cell draw short.)
TEST(LevelSetupFallback, TooFewRegionsStillPlaceEveryBadge) {
    Craft({{10, 10, 90, 90}, {200, 200, 204, 204}, {150, 30, 151, 31}, {30, 150, 31, 151}, {200, 100, 201, 101}});
    StartAt(12, 12);
    SeedRnd(31337);
    PlaceAll();
    EXPECT_TRUE(LevelFallbacks & FallbackBadgeRegion);
    EXPECT_EQ(LayoutFault(), "");
    for (int s = 1; s <= 16; ++s) {
        if (s == 6 || s == 7) continue;
        const int label = pam[CellIndex(BadgeCellX[s], BadgeCellY[s])];
        EXPECT_NE(label, grip[1]) << s;
        EXPECT_NE(label, grip[4]) << s;
    }
}

// Free regions exist, but all lie nearer than the Cornerstones' reach (78
// to 152 tiles): those badges take the free cells nearest their wanted
// distance, while slots with a short reach still search.
TEST(LevelSetupFallback, OutOfReachTakesTheNearestDistance) {
    std::vector<Hole> holes = {{30, 30, 90, 90}, {240, 240, 242, 242}};
    for (int i = 0; i < 16; ++i) holes.push_back({30 + 4 * i, 95, 30 + 4 * i, 95});
    Craft(holes);
    StartAt(60, 60);
    SeedRnd(8);
    PlaceAll();
    EXPECT_TRUE(LevelFallbacks & FallbackBadgeReach);
    EXPECT_FALSE(LevelFallbacks & FallbackBadgeRegion);
    EXPECT_EQ(LayoutFault(), "");
    for (int s = 1; s <= 16; ++s) EXPECT_LT(CellDistance(game.px, game.py, BadgeCellX[s], BadgeCellY[s]), 78) << s;
}

// Every empty cell outside the start region is near the start: enemies
// spawn on the farthest one rather than searching for ever.
TEST(LevelSetupFallback, EnemiesWithoutAFarCellTakeTheFarthest) {
    Craft({{10, 10, 14, 14}, {20, 10, 22, 12}});
    StartAt(12, 12);
    levelcells = 80;
    PlayDay = 2;
    SeedRnd(2);
    PlaceEnemies(game);
    EXPECT_EQ(LevelFallbacks, FallbackEnemyFar);
    ASSERT_EQ(Enemies(), 10);
    baddies.ForEach([](const std::shared_ptr<die>& d) {
        EXPECT_EQ(d->x, 22);
        EXPECT_EQ(d->y, 10);
    });
    // Each enemy still made its three draws: kind and the two alternates.
    RefRng ref(2);
    ref.Steps(10 * 3 * 2);
    EXPECT_TRUE(GeneratorAt(ref.state));
}

TEST(LevelSetupFallback, EnemiesAreLeftOutWhenAllIsTheStartRegion) {
    Craft({{10, 10, 40, 40}});
    StartAt(12, 12);
    levelcells = 80;
    PlayDay = 2;
    SeedRnd(3);
    PlaceEnemies(game);
    EXPECT_EQ(LevelFallbacks, FallbackEnemySkip);
    EXPECT_EQ(Enemies(), 0);
}

// A start region of four cells, two of them taken by the Claw and Water:
// two start gems, then the set-up goes on.
TEST(LevelSetupFallback, SmallStartRegionTakesTheGemsItHasRoomFor) {
    Craft({{50, 50, 53, 50}, {100, 100, 140, 140}});
    StartAt(50, 50);
    SeedRnd(77);
    PlaceAll();
    EXPECT_TRUE(LevelFallbacks & FallbackStartGems);
    int startGems = 0, startEmpty = 0;
    for (int x = 50; x <= 53; ++x) {
        startGems += map[CellIndex(x, 50)] == TileGem;
        startEmpty += map[CellIndex(x, 50)] == TileEmpty;
    }
    EXPECT_EQ(startGems, 2);
    EXPECT_EQ(startEmpty, 0);
    EXPECT_EQ(LayoutFault(), "");
}

TEST(LevelSetupFallback, NamesOfTheRules) {
    EXPECT_EQ(LevelFallbackNames(0), "NONE");
    EXPECT_EQ(LevelFallbackNames(FallbackExit | FallbackStartGems), "exit start-gems");
    EXPECT_EQ(LevelFallbackNames(127), "exit water badge-reach badge-region enemy-far enemy-skip start-gems");
}

}  // namespace
