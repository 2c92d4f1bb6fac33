// The moves of an enemy: speed by kind and weekday, the step advance and
// its carry, the chase window and the chase draws, the wandering, and a
// seeded run in which no enemy ever enters a solid cell.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "framework/appstate.h"
#include "framework/display.h"
#include "game/frame/enemies.h"
#include "game/frame/enemymove.h"
#include "game/state.h"
#include "levelsetup_helpers.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "world/cave.h"
#include "world/lists.h"

namespace {

// A scripted generator: hands out its results in turn and records the
// bounds of every draw.
struct Script {
    std::vector<int> results;
    std::vector<std::pair<int, int>> asked;
    int operator()(int low, int high) {
        asked.emplace_back(low, high);
        if (asked.size() > results.size()) {
            ADD_FAILURE() << "draw " << asked.size() << " (" << low << ", " << high << ") not scripted";
            return high;
        }
        return results[asked.size() - 1];
    }
};

using Bounds = std::vector<std::pair<int, int>>;

die Enemy(int x, int y, int t, int ox = 0, int oy = 0, int d = 0) {
    return die{.x = x, .y = y, .ox = ox, .oy = oy, .d = d, .t = t};
}

TEST(EnemySpeed, ByKindAndWeekday) {
    struct Case {
        int kind, other, monday;
    } cases[] = {{1, 1, 2}, {2, 2, 4}, {3, 3, 6}, {4, 6, 13}, {5, 8, 17}, {0, 0, 0}, {6, 6, 13}};
    for (const auto& c : cases) {
        EXPECT_EQ(EnemySpeed(c.kind, 0), c.monday) << "kind " << c.kind;
        for (int day = 1; day <= 6; ++day) EXPECT_EQ(EnemySpeed(c.kind, day), c.other) << "kind " << c.kind;
    }
}

TEST(EnemyStepAdvance, CarriesIntoTheNextTileAndDropsTheExcess) {
    struct Case {
        const char* what;
        int ox, oy, speed;
        int x, y, nox, noy;  // after, from tile (10, 20)
    } cases[] = {
        {"at rest", 0, 0, 17, 10, 20, 0, 0},
        {"62 + 1", 62, 0, 1, 10, 20, 63, 0},
        {"63 + 1 carries", 63, 0, 1, 11, 20, 0, 0},
        {"56 + 8 down, exactly 64", 0, 56, 8, 10, 21, 0, 0},
        {"63 + 3 drops the 2 beyond", 63, 0, 3, 11, 20, 0, 0},
        {"-62 - 2 left, exactly -64", -62, 0, 2, 9, 20, 0, 0},
        {"-60 - 2 no carry", -60, 0, 2, 10, 20, -62, 0},
        {"-51 - 17 up", 0, -51, 17, 10, 19, 0, 0},
        {"both axes carry", 60, -60, 6, 11, 19, 0, 0},
        {"52 + 13 Monday kind 4", 52, 0, 13, 11, 20, 0, 0},
    };
    for (const auto& c : cases) {
        die e = Enemy(10, 20, 1, c.ox, c.oy);
        AdvanceStep(e, c.speed);
        EXPECT_EQ(e.x, c.x) << c.what;
        EXPECT_EQ(e.y, c.y) << c.what;
        EXPECT_EQ(e.ox, c.nox) << c.what;
        EXPECT_EQ(e.oy, c.noy) << c.what;
    }
}

TEST(EnemyStepAdvance, FramesPerStepFollowTheSpeed) {
    // speed -> frames from the step start to the carry, both counted
    const std::pair<int, int> table[] = {{1, 64}, {2, 32}, {3, 22}, {4, 16}, {6, 11}, {8, 8}, {13, 5}, {17, 4}};
    for (const auto& [speed, frames] : table) {
        die e = Enemy(10, 20, 1, speed, 0);  // the step start's first offset
        int n = 1;
        while (e.ox != 0) {
            AdvanceStep(e, speed);
            ++n;
            ASSERT_LE(n, 70);
        }
        EXPECT_EQ(n, frames) << "speed " << speed;
        EXPECT_EQ(e.x, 11);
    }
}

class EnemyCave : public testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        PlayDay = 1;
        // Two rooms; the box's room is visited (label 0), the other is not.
        CraftCave({{10, 10, 60, 60}, {70, 10, 80, 20}});
        for (int y = 10; y <= 60; ++y)
            for (int x = 10; x <= 60; ++x) pam[CellIndex(x, y)] = 0;
    }
};

TEST_F(EnemyCave, ChaseWindowIsStrictOnEachAxisByKind) {
    const int px = 40, py = 40;
    for (int t = 1; t <= 5; ++t) {
        const int b = 7 * t;
        if (b - 1 > 20) continue;  // the visited room reaches 20 tiles from the box
        EXPECT_TRUE(InChaseWindow(Enemy(px - (b - 1), py + (b - 1), t), px, py)) << t;
        EXPECT_TRUE(InChaseWindow(Enemy(px + (b - 1), py - (b - 1), t), px, py)) << t;
    }
    // Kind 1: 7 tiles away on either axis fails, whatever the label.
    EXPECT_FALSE(InChaseWindow(Enemy(px + 7, py, 1), px, py));
    EXPECT_FALSE(InChaseWindow(Enemy(px - 7, py, 1), px, py));
    EXPECT_FALSE(InChaseWindow(Enemy(px, py + 7, 1), px, py));
    EXPECT_FALSE(InChaseWindow(Enemy(px, py - 7, 1), px, py));
    // Kind 5 at 35 and 34 tiles (box near the room's edge so 34 stays inside).
    EXPECT_TRUE(InChaseWindow(Enemy(45, 45, 5), 11, 11));
    EXPECT_FALSE(InChaseWindow(Enemy(46, 45, 5), 11, 11));
    EXPECT_FALSE(InChaseWindow(Enemy(45, 46, 5), 11, 11));
    // On the box's tile it holds.
    EXPECT_TRUE(InChaseWindow(Enemy(px, py, 1), px, py));
    // Next to the box but in a region the box never entered: fails.
    EXPECT_FALSE(InChaseWindow(Enemy(70, 15, 5), 60, 15));
    // A Monday kind 5 keeps the bound 35: the window does not read the speed.
    PlayDay = 0;
    EXPECT_TRUE(InChaseWindow(Enemy(45, 45, 5), 11, 11));
}

TEST(EnemyChase, OutcomeTable) {
    const int px = 20, py = 20;
    struct Case {
        const char* what;
        int x, y, d;
        std::vector<int> draws;
        int expectD;
    } cases[] = {
        {"on the box's tile: no draw", 20, 20, 3, {}, 3},
        {"same column, above: one draw, 1", 20, 18, 0, {1}, 3},
        {"same column, above: one draw, not 1", 20, 18, 4, {2}, 4},
        {"same row, right of the box", 23, 20, 0, {1}, 4},
        {"up-left, both 1: the row wins", 18, 18, 0, {1, 1}, 3},
        {"up-left, only the column", 18, 18, 0, {1, 5}, 2},
        {"up-left, only the row", 18, 18, 0, {10, 1}, 3},
        {"up-left, neither", 18, 18, 1, {2, 3}, 1},
        {"down-right, both 1", 22, 22, 0, {1, 1}, 1},
        {"down-right, only the column", 22, 22, 0, {1, 9}, 4},
    };
    for (const auto& c : cases) {
        die e = Enemy(c.x, c.y, 1, 0, 0, c.d);
        Script s{c.draws, {}};
        ChaseDraws(e, px, py, s);
        EXPECT_EQ(e.d, c.expectD) << c.what;
        EXPECT_EQ(s.asked, Bounds(c.draws.size(), {1, 10})) << c.what;
        EXPECT_EQ(e.ox, 0) << c.what;
        EXPECT_EQ(e.x, c.x) << c.what;
    }
}

TEST_F(EnemyCave, WanderingDrawSequence) {
    map[CellIndex(30, 31)] = 201;       // below (30, 30): dirt hit twice blocks
    map[CellIndex(30, 29)] = TileGem;   // above: a gem lets it through
    struct Case {
        const char* what;
        int t, d, ox, speed;
        std::vector<int> draws;
        Bounds asked;
        int expectD, expectOx, expectOy;
    } cases[] = {
        {"between tiles: no draw", 1, 2, 5, 1, {}, {}, 2, 5, 0},
        {"rest draw of kind 1 fails", 1, 2, 0, 1, {2}, {{1, 9}}, 2, 0, 0},
        {"rest bound of kind 5", 5, 2, 0, 8, {3}, {{1, 5}}, 2, 0, 0},
        {"keeps its direction", 2, 2, 0, 2, {1, 3}, {{1, 8}, {1, 8}}, 2, 2, 0},
        {"a 7 redraws", 3, 2, 0, 3, {1, 7, 4}, {{1, 7}, {1, 8}, {1, 4}}, 4, -3, 0},
        {"no direction draws one", 4, 0, 0, 6, {1, 3, 1}, {{1, 6}, {1, 8}, {1, 4}}, 1, 0, -6},
        {"blocked below drops it", 1, 3, 0, 1, {1, 2}, {{1, 9}, {1, 8}}, 0, 0, 0},
        {"a 7 that draws the blocked way", 1, 1, 0, 1, {1, 7, 3}, {{1, 9}, {1, 8}, {1, 4}}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        die e = Enemy(30, 30, c.t, c.ox, 0, c.d);
        Script s{c.draws, {}};
        Wander(e, c.speed, s);
        EXPECT_EQ(s.asked, c.asked) << c.what;
        EXPECT_EQ(e.d, c.expectD) << c.what;
        EXPECT_EQ(e.ox, c.expectOx) << c.what;
        EXPECT_EQ(e.oy, c.expectOy) << c.what;
        EXPECT_EQ(e.x, 30) << c.what;
        EXPECT_EQ(e.y, 30) << c.what;
    }
}

TEST_F(EnemyCave, OneTurnDrawsChaseThenWanderingAndStartsAtOnce) {
    // Kind 5 on a Monday, two tiles down-right of the box, at rest: the
    // column side misses, the row side sets up, the rest draw and the
    // first draw pass, and the step up starts in the same turn.
    PlayDay = 0;
    die e = Enemy(42, 42, 5);
    Script s{{4, 1, 1, 2}, {}};
    MoveEnemy(e, EnemySpeed(5, PlayDay), 40, 40, s);
    EXPECT_EQ(s.asked, (Bounds{{1, 10}, {1, 10}, {1, 5}, {1, 8}}));
    EXPECT_EQ(e.d, 1);
    EXPECT_EQ(e.oy, -17);
    // Outside the window (kind 1, 7 tiles): no chase draw, wandering still runs.
    die far = Enemy(47, 40, 1);
    Script t{{5}, {}};
    MoveEnemy(far, 2, 40, 40, t);
    EXPECT_EQ(t.asked, (Bounds{{1, 9}}));
    // Arriving in the turn: the advance puts it on the new tile at rest,
    // the window measures from there and it may set off again.
    die arriving = Enemy(41, 40, 2, -62, 0, 4);
    Script u{{1, 1}, {}};
    MoveEnemy(arriving, 2, 40, 40, u);
    EXPECT_EQ(arriving.x, 40);
    EXPECT_EQ(u.asked, (Bounds{{1, 8}, {1, 8}}));  // on the box's tile now: no chase draw
    EXPECT_EQ(arriving.ox, -2);
}

// Seeded runs of the whole pass on a small cave of rooms, corridors and
// pockets, the visited part labelled 0 so the enemies also chase the box:
// no enemy ever stands on, or steps toward, a solid cell.
TEST(EnemyRun, NoEnemyEverEntersASolidCell) {
    for (int day : {0, 3}) {
        headless::Reset();
        ASSERT_EQ(Graphics(800, 600, 0), 1);
        JScrw = 1280;
        JScrh = 960;
        PlayDay = day;
        CraftCave({{5, 5, 25, 12}, {26, 8, 40, 8}, {41, 4, 50, 20}, {30, 15, 30, 30}, {12, 20, 35, 24},
                   {45, 30, 45, 30}, {44, 40, 46, 42}});
        for (int y = 0; y <= CaveLast; ++y)
            for (int x = 0; x <= CaveLast; ++x)
                if (map[CellIndex(x, y)] == TileEmpty && x < 41) pam[CellIndex(x, y)] = 0;
        map[CellIndex(20, 22)] = TileGem;
        map[CellIndex(33, 22)] = 301;
        EmptyList(bullets, bul);
        EmptyList(particles, part);
        SeedRnd(day * 1000 + 77);
        int n = 0;
        for (int y = 1; y < CaveLast; ++y)
            for (int x = 1; x < CaveLast; ++x)
                if (map[CellIndex(x, y)] == TileEmpty && (x + 2 * y) % 3 == 0) {
                    bad = std::make_shared<die>();
                    bad->x = x;
                    bad->y = y;
                    bad->t = 1 + n++ % 5;
                    bad->hp = 50;
                    ListAddLast(baddies, bad);
                }
        ASSERT_GT(n, 100);
        Game g;
        g.px = 20;
        g.py = 10;
        g.health = 100;
        scrx = -100000;  // nothing on screen: only the moves run
        scry = -100000;
        int moves = 0;
        for (int f = 0; f < 1500; ++f) {
            EnemyStep(g);
            baddies.ForEach([&](const std::shared_ptr<die>& e) {
                ASSERT_FALSE(solid(MapAt(e->x, e->y))) << "frame " << f << " at " << e->x << "," << e->y;
                ASSERT_TRUE(e->ox == 0 || e->oy == 0);
                ASSERT_LT(Abs(e->ox), 64);
                ASSERT_LT(Abs(e->oy), 64);
                const int tx = e->x + (e->ox > 0) - (e->ox < 0), ty = e->y + (e->oy > 0) - (e->oy < 0);
                ASSERT_FALSE(solid(MapAt(tx, ty))) << "frame " << f << " toward " << tx << "," << ty;
                if (e->ox != 0 || e->oy != 0) ++moves;
            });
        }
        EXPECT_EQ(baddies.Count(), static_cast<size_t>(n));
        EXPECT_GT(moves, 1500 * n / 10) << "the enemies hardly moved";
        EmptyList(baddies, bad);
        EndGraphics();
    }
}

}  // namespace
