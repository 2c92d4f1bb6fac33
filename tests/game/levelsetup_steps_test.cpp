// The steps of the level set-up one by one: the numbers the rules give for
// distances, colours, the time limit, the cave's draws, enemy counts, hit
// points and gem tries.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "framework/display.h"
#include "game/badges.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "levelsetup_helpers.h"
#include "platform/platform.h"
#include "world/cave.h"
#include "world/images.h"
#include "world/regions.h"
#include "../world/world_helpers.h"
#include "world/lists.h"

namespace {

// Rand(a, b) as the generator in `ref` would give it.
int RefRand(RefRng& ref, int a, int b) { return a + static_cast<int>(ref.Real() * (b - a + 1)); }

// A seed whose next Rand(1, 10) draws are exactly `want`.
int SeedFor(const std::vector<int>& want, int lo = 1, int hi = 10) {
    for (int s = 1; s < 50000000; ++s) {
        RefRng ref(s);
        bool ok = true;
        for (int w : want) ok = ok && RefRand(ref, lo, hi) == w;
        if (ok) return s;
    }
    return 0;
}

TEST(LevelSetupSteps, DistancesAreTruncatedRoots) {
    EXPECT_EQ(CellDistance(10, 10, 12, 12), 2);
    EXPECT_EQ(CellDistance(10, 10, 17, 17), 9);
    EXPECT_EQ(CellDistance(0, 0, 15, 20), 25);
    EXPECT_EQ(CellDistance(100, 100, 83, 82), 24);  // root of 613
    EXPECT_EQ(CellDistance(1, 1, 255, 255), 359);
}

TEST(LevelSetupSteps, DatesGiveTheirCodeAndWeekday) {
    ChooseDate(2024, 6, 17);
    EXPECT_EQ(GameMode, 2024 * 370 + 6 * 32 + 17);
    EXPECT_EQ(PlayDay, 0);  // a Monday
}

// The carving makes 289 x 4006 draws whatever the date, frames the cave in
// rock and leaves only dirt and empty cells inside.
TEST(LevelSetupSteps, CaveFrameAndCarvingDraws) {
    for (int day : {2, 3}) {
        ChooseDate(2024, 6, 17 + day);
        ASSERT_EQ(PlayDay, day);
        SeedLevel();
        BuildCave();
        RefRng ref(GameMode * 3);
        ref.Steps(2LL * 289 * 4006);
        EXPECT_TRUE(GeneratorAt(ref.state));
        int empty = 0;
        for (int x = 0; x <= 256; ++x) {
            for (int y = 0; y <= 256; ++y) {
                const int v = map[CellIndex(x, y)];
                if (x == 0 || y == 0 || x == 256 || y == 256) {
                    ASSERT_EQ(v, TileRock) << x << "," << y;
                } else {
                    ASSERT_TRUE(v == TileEmpty || v == TileDirt) << x << "," << y;
                    empty += v == TileEmpty;
                }
            }
        }
        EXPECT_GT(empty, 0);
    }
}

TEST(LevelSetupSteps, StartCellIsEmptyAndLabelsTheStartRegion) {
    ChooseDate(2024, 6, 20);
    SeedLevel();
    BuildCave();
    PlaceStart(game);
    EXPECT_TRUE(InInner(game.px, game.py));
    EXPECT_EQ(map[CellIndex(game.px, game.py)], TileEmpty);
    EXPECT_EQ(grip[1], pam[CellIndex(game.px, game.py)]);
}

struct ColourCase {
    std::vector<int> draws;  // the three Rand(1, 10)
    int red, green, blue;    // level colour
    int tr, tg;              // backdrop sources
};

TEST(LevelSetupSteps, LevelColourCorrections) {
    const ColourCase cases[] = {
        {{1, 1, 1}, 25, 250, 25, 250, 25},       // all below 150: green 250
        {{10, 10, 10}, 100, 250, 100, 250, 100}, // all 150 or more: red, blue 100
        {{6, 6, 6}, 100, 150, 100, 150, 100},
        {{5, 5, 5}, 125, 250, 125, 250, 125},    // the first correction only
        {{6, 1, 6}, 150, 25, 150, 25, 150},      // neither
        {{5, 6, 5}, 125, 150, 125, 150, 125},
    };
    for (const ColourCase& c : cases) {
        const int seed = SeedFor(c.draws);
        ASSERT_NE(seed, 0);
        MyD = 24;
        MyM = 12;
        SeedRnd(seed);
        DrawLevelColour(game);
        EXPECT_EQ(levelred, c.red);
        EXPECT_EQ(levelgreen, c.green);
        EXPECT_EQ(levelblue, c.blue);
        EXPECT_EQ(game.tintr, c.tr);
        EXPECT_EQ(game.tintg, c.tg);
        // Backdrop is half the sources: (125, 12, 0) for draws 1, 1, 1.
        if (c.draws[0] == 1) {
            EXPECT_EQ(game.tintr / 2, 125);
            EXPECT_EQ(game.tintg / 2, 12);
            EXPECT_EQ(levelgreen / 4, 62);
            EXPECT_EQ(levelred / 4, 6);
        }
        RefRng ref(seed);
        ref.Steps(6);
        EXPECT_TRUE(GeneratorAt(ref.state));
    }
    // 25 December: fixed colours after the same three draws.
    MyD = 25;
    MyM = 12;
    SeedRnd(777);
    DrawLevelColour(game);
    EXPECT_EQ(levelred, 0);
    EXPECT_EQ(levelgreen, 255);
    EXPECT_EQ(levelblue, 0);
    EXPECT_EQ(game.tintr, 255);
    EXPECT_EQ(game.tintg, 0);
    EXPECT_EQ(game.tintb, 0);
    RefRng ref(777);
    ref.Steps(6);
    EXPECT_TRUE(GeneratorAt(ref.state));
}

TEST(LevelSetupSteps, TimeLimitIsDrawnOnEveryDay) {
    for (int r = 0; r <= 5; ++r) {
        const int seed = SeedFor({r}, 0, 5);
        ASSERT_NE(seed, 0);
        SeedRnd(seed);
        countdown = 0;
        SetGameTimers();
        EXPECT_EQ(endoftime, 1200000 + 300000 * r);
        EXPECT_EQ(countdown, 11000);
        RefRng ref(seed);
        ref.Steps(2);
        EXPECT_TRUE(GeneratorAt(ref.state));
    }
}


void StartAt(int x, int y) {
    game.px = x;
    game.py = y;
    grip[1] = pam[CellIndex(x, y)];
}

int Enemies() {
    int n = 0;
    baddies.ForEach([&](const std::shared_ptr<die>&) { ++n; });
    return n;
}

TEST(LevelSetupSteps, EnemyCountHitPointsAndDistances) {
    // The start region at the top-left corner, a far region at the bottom
    // right: every kind can spawn there.
    for (int day : {0, 2}) {
        CraftCave({{{2, 2, 6, 6}}, {{200, 200, 250, 250}}});
        StartAt(4, 4);
        PlayDay = day;
        const int table[][2] = {{7, day == 0 ? 1 : 0}, {8, 1}, {15, day == 0 ? 3 : 1}, {16, day == 0 ? 3 : 2}};
        for (const auto& row : table) {
            EmptyList(baddies, bad);
            FlipBadge[9] = FlipBadge[12] = 0;
            levelcells = row[0];
            SeedRnd(4242);
            PlaceEnemies(game);
            ASSERT_EQ(Enemies(), row[1]);
            if (row[1] == 0) {
                EXPECT_TRUE(GeneratorAt(4242));  // no draw at all
                EXPECT_EQ(FlipBadge[9], 0);
                EXPECT_EQ(FlipBadge[12], 0);
            }
            baddies.ForEach([&](const std::shared_ptr<die>& d) {
                static const int hp[6][2] = {{0, 0}, {2, 5}, {5, 10}, {10, 20}, {15, 35}, {25, 50}};
                EXPECT_GE(d->t, 1);
                EXPECT_LE(d->t, 5);
                EXPECT_EQ(d->hp, hp[d->t][day == 0 ? 1 : 0]);
                EXPECT_GE(CellDistance(game.px, game.py, d->x, d->y), d->t * 25);
                EXPECT_NE(pam[CellIndex(d->x, d->y)], grip[1]);
                EXPECT_EQ(map[CellIndex(d->x, d->y)], TileEmpty);
            });
        }
        EXPECT_EQ(LevelFallbacks, 0);
    }
    // Monday's counts: 5 gives one, 9 one, 10 two.
    CraftCave({{{2, 2, 6, 6}}, {{200, 200, 250, 250}}});
    StartAt(4, 4);
    PlayDay = 0;
    for (const auto& row : {std::array<int, 2>{5, 1}, {9, 1}, {10, 2}}) {
        EmptyList(baddies, bad);
        levelcells = row[0];
        PlaceEnemies(game);
        EXPECT_EQ(Enemies(), row[1]);
    }
}

TEST(LevelSetupSteps, GemTriesFollowTheCountAndTheDay) {
    // Start region of 30 cells, another of 400 cells.
    for (int day : {2, 3}) {
        CraftCave({{{2, 2, 7, 6}}, {{100, 100, 119, 119}}});
        StartAt(3, 3);
        PlayDay = day;
        levelcells = 15;  // 1 try, 3 on a Thursday
        SeedRnd(99);
        PlaceGems(game);
        int outside = 0, inside = 0;
        for (int i = 0; i < CaveCells; ++i) {
            if (map[i] != TileGem) continue;
            (pam[i] == grip[1] ? inside : outside) += 1;
        }
        EXPECT_EQ(inside, 5);
        EXPECT_LE(outside, day == 3 ? 3 : 1);
        EXPECT_EQ(LevelFallbacks, 0);
    }
}

// Tuesday: every free region lies exactly 138 tiles from the start. The
// Cornerstones (entry 150) reach it only once their wanted distance has
// risen past 150 and fallen to 140 (band 138..142, inclusive); the other
// slots by rising from their entries. All are found by the search itself.
TEST(LevelSetupSteps, BadgeBandWidensAndFallsBackTo140) {
    std::vector<std::array<int, 4>> holes = {{{1, 1, 120, 120}}, {{250, 250, 250, 250}}};
    std::vector<std::array<int, 2>> spots;
    for (int dy = 0; dy <= 60; dy += 4) {
        int dx = 0;
        while ((dx * dx + dy * dy) < 138 * 138) ++dx;
        spots.push_back({5 + dx, 5 + dy});
        holes.push_back({{5 + dx, 5 + dy, 5 + dx, 5 + dy}});
    }
    CraftCave(holes);
    StartAt(5, 5);
    PlayDay = 1;
    WriteBadgeTable(PlayDay);
    ASSERT_EQ(foundnear[1], 150);
    grip[2] = grip[3] = grip[1];
    exitx = exity = 250;
    grip[4] = pam[CellIndex(250, 250)];
    for (const auto& s : spots) ASSERT_EQ(CellDistance(5, 5, s[0], s[1]), 138);
    SeedRnd(606);
    const int want = PlaceBadges(game);
    EXPECT_EQ(LevelFallbacks, 0);
    EXPECT_EQ(want, 140);  // slot 16, a Cornerstone, was taken at 140
    for (int s = 1; s <= 16; ++s) {
        if (s == 6 || s == 7) continue;
        EXPECT_EQ(CellDistance(5, 5, BadgeCellX[s], BadgeCellY[s]), 138) << s;
        EXPECT_EQ(map[CellIndex(BadgeCellX[s], BadgeCellY[s])], 50 + s) << s;
    }
}

TEST(LevelSetupSteps, StartOfPlayValues) {
    ChooseDate(2024, 6, 21);
    telex = 5;
    game.health = game.power = 3;
    redomap = 0;
    game.pulse = 9;
    SetUpGame(game);
    EXPECT_EQ(game.health, 100);
    EXPECT_EQ(game.power, 100);
    EXPECT_EQ(redomap, 1);
    EXPECT_EQ(game.pulse, 0);
    EXPECT_EQ(telex, -1);
    EXPECT_EQ(game.ox, 0);
    EXPECT_EQ(game.oy, 0);
    EXPECT_FLOAT_EQ(game.targetx, static_cast<float>(game.px * 64 - JScrw / 2));
    EXPECT_FLOAT_EQ(game.targety, static_cast<float>(game.py * 64 - JScrh / 2));
    EXPECT_EQ(LayoutFault(), "");
}

}  // namespace
