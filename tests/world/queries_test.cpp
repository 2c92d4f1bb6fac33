// Free-cell and walk queries: the worked examples with their draw counts,
// and the properties of the result cell.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "world/cave.h"
#include "world/queries.h"
#include "world/regions.h"
#include "world_helpers.h"

namespace {

constexpr int kStart = 4660;  // the generator before any seeding

// The number of Rand calls `call` makes from `seed` (searched up to limit;
// -1 when not found).
template <class F>
int64_t DrawsOf(int seed, F&& call, int64_t limit) {
    for (int64_t n = 0; n <= limit; ++n) {
        SeedRnd(seed);
        call();
        if (GeneratorAt(StateAfter(seed, n))) {
            SeedRnd(seed);
            call();
            return n;
        }
    }
    return -1;
}

TEST(Findgap, OpenCaveFromTheStartState) {
    FillWith(TileEmpty);
    SeedRnd(kStart);
    const GridCell got = findgap();
    EXPECT_EQ(got.x, 107);
    EXPECT_EQ(got.y, 55);
    EXPECT_TRUE(GeneratorAt(StateAfter(kStart, 2)));
}

TEST(Findgap, OnlyEmptyInnerCellIsFoundWithTwoDrawsPerTry) {
    // The border is opened too: it must never be given.
    FillWith(TileDirt);
    for (int i = 0; i <= 256; ++i) {
        SetMap(i, 0, TileEmpty);
        SetMap(0, i, TileEmpty);
        SetMap(i, 256, TileEmpty);
        SetMap(256, i, TileEmpty);
    }
    SetMap(30, 40, TileGem);
    SetMap(31, 40, 55);
    SetMap(200, 17, TileEmpty);
    SeedRnd(4242);
    // Count the tries a reference generator needs.
    RefRng ref(4242);
    int64_t draws = 0;
    for (;;) {
        const int c = 1 + int(ref.Real() * 255);
        const int r = 1 + int(ref.Real() * 255);
        draws += 2;
        if (c == 200 && r == 17) break;
    }
    const GridCell got = findgap();
    EXPECT_EQ(got.x, 200);
    EXPECT_EQ(got.y, 17);
    EXPECT_TRUE(GeneratorAt(StateAfter(4242, draws)));
    EXPECT_GT(draws, 1000);
}

TEST(Findgap, NoEmptyInnerCellMakesNoDraw) {
    FillWith(TileDirt);
    SetMap(0, 5, TileEmpty);  // a border cell does not count
    SeedRnd(777);
    const GridCell got = findgap();
    EXPECT_EQ(got.x, 0);
    EXPECT_EQ(got.y, 0);
    EXPECT_TRUE(GeneratorAt(777));
}

// findgap keeps tries drawn ahead between calls. Whatever runs in between
// (other draws, a reseed, to the same seed too, cells filled or emptied,
// direct grid writes) every call must give the cell and leave the generator
// where trying one cell after the other would.
TEST(Findgap, TriesKeptAheadGiveTheOneByOneCellsAndDraws) {
    CaveOf([](int x, int y) { return (x * 7 + y * 13) % 5 == 0 || (x > 100 && x < 110); });
    SeedRnd(2024);
    RefRng ref(2024);
    auto refTry = [&] {
        for (;;) {
            const int x = 1 + int(ref.Real() * 255);
            const int y = 1 + int(ref.Real() * 255);
            if (MapAt(x, y) == TileEmpty) return CellIndex(x, y);
        }
    };
    for (int i = 0; i < 6000; ++i) {
        const int want = refTry();
        const GridCell got = findgap();
        ASSERT_EQ(CellIndex(got.x, got.y), want) << "call " << i;
        ASSERT_EQ(RndState(), ref.state) << "call " << i;
        switch (i % 7) {
        case 1:  // the found cell taken, as the gems do
            SetMap(got.x, got.y, TileGem);
            break;
        case 2:  // a draw in between
            ASSERT_EQ(Rand(1, 6), 1 + int(ref.Real() * 6));
            break;
        case 3:  // a cell written straight into the grid
            map[CellIndex(1 + i % 255, 1 + (i / 255) % 255)] = TileEmpty;
            break;
        case 4:  // reseeded to where the generator already is
            SeedRnd(RndState());
            break;
        case 5:  // reseeded elsewhere
            SeedRnd(i * 7919);
            ref.state = i * 7919;
            break;
        default:
            break;
        }
    }
}

// PeekGapTries gives the cells findgap would try next, for every count up to
// a block, and leaves the generator where it was.
TEST(Findgap, PeekedTriesAreTheNextTriesWithoutADraw) {
    for (int seed : {1, 2024, 0x7FFFFFFE}) {
        for (int n = 1; n <= 64; ++n) {
            SeedRnd(seed);
            RefRng ref(seed);
            const int before = RndState();
            int cells[64];
            PeekGapTries(cells, n);
            ASSERT_EQ(RndState(), before) << "seed " << seed << ", " << n << " tries";
            for (int t = 0; t < n; ++t) {
                const int x = 1 + int(ref.Real() * 255);
                const int y = 1 + int(ref.Real() * 255);
                ASSERT_EQ(cells[t], CellIndex(x, y)) << "seed " << seed << ", try " << t << " of " << n;
            }
        }
    }
}

struct WalkCase {
    const char* name;
    int room[4];  // empty columns room[0]..room[1], rows room[2]..room[3]
    int x, y, steps;
    int endX, endY;
    int64_t draws;
};

TEST(FindWithin, WorkedExamples) {
    const WalkCase cases[] = {
        {"open cave, 10 steps", {1, 255, 1, 255}, 128, 128, 10, 118, 128, 11},
        {"5 x 5 room, 50 steps", {60, 64, 30, 34}, 62, 32, 50, 60, 34, 75},
        {"no steps", {1, 255, 1, 255}, 128, 128, 0, 128, 128, 1},
        {"negative steps", {1, 255, 1, 255}, 40, 50, -3, 40, 50, 1},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        CaveOf([&](int x, int y) { return x >= c.room[0] && x <= c.room[1] && y >= c.room[2] && y <= c.room[3]; });
        SeedRnd(kStart);
        const GridCell got = findWithin(c.x, c.y, c.steps);
        EXPECT_EQ(got.x, c.endX);
        EXPECT_EQ(got.y, c.endY);
        EXPECT_TRUE(GeneratorAt(StateAfter(kStart, c.draws)));
    }
}

TEST(FindWithin, FirstDrawOfTheRoomWalkIsLeft) {
    SeedRnd(kStart);
    EXPECT_EQ(Rand(1, 4), 2);
}

TEST(FindWithin, ShutInStartRedrawsEveryStep) {
    FillCave();
    SetMap(100, 100, TileEmpty);
    for (int steps : {1, 5, 40}) {
        SCOPED_TRACE(steps);
        GridCell got;
        const int64_t draws = DrawsOf(31337, [&] { got = findWithin(100, 100, steps); }, 1 + 6 * steps);
        EXPECT_EQ(got.x, 100);
        EXPECT_EQ(got.y, 100);
        // Each step: a redraw in the test of its direction, the turn draw.
        EXPECT_GE(draws, 1 + 2 * steps);
        EXPECT_LE(draws, 1 + 6 * steps);
    }
}

TEST(FindWithin, StaysConnectedNearTheStartAndLeavesABadgeStart) {
    FillCave();
    SeedRnd(2231409);
    // A maze of open rows joined by a few columns.
    CaveOf([](int x, int y) { return (y % 4 == 0) || (x % 17 == 0 && y > 10); });
    SetMap(64, 64, 56);  // the start holds a badge
    GetPam();
    for (int round = 0; round < 200; ++round) {
        const GridCell got = findWithin(64, 64, 50);
        ASSERT_LE(std::abs(got.x - 64), 50);
        ASSERT_LE(std::abs(got.y - 64), 50);
        if (got.x == 64 && got.y == 64) continue;
        ASSERT_EQ(MapAt(got.x, got.y), TileEmpty);
        // Joined to the start through empty side neighbours: the start's
        // neighbour (63, 64) is empty and in the same region.
        ASSERT_EQ(PamAt(got.x, got.y), PamAt(63, 64));
    }
}

TEST(FindWithin, StartOutsideTheGridNeverLeavesIt) {
    FillWith(TileEmpty);
    SeedRnd(5);
    const GridCell got = findWithin(-10, 300, 30);
    EXPECT_EQ(got.x, -10);
    EXPECT_EQ(got.y, 300);
}

}  // namespace
