// Tile codes, their tests, cell indices, the fill and the bounds-checked
// accessors.
#include <gtest/gtest.h>

#include "world/cave.h"
#include "world_helpers.h"

namespace {

// Pairs a tile code with the answers expected from the predicates and BadgeSlotOf, so one table
// covers them all. The other tests follow a code through repeated HitTile calls, then turn to the
// grid: CellIndex places a cell, FillCave sets the starting state and the accessors guard the
// edges. map and pam are shared globals, so each grid test first fills what it relies on.
struct TileCase {
    int code;
    int solid;
    bool diggable, gem, badge, empty;
    int slot;
};

TEST(CaveTiles, TestsOnEveryCode) {
    // Badge codes have slot code - 50, so 51 gives 1 and 99 gives 49, while 50 and 100 just
    // outside give 0. Solid and diggable are separate questions: 2 is solid but not diggable, 401
    // diggable but not solid.
    const TileCase cases[] = {
        {0, 0, false, false, false, true, 0},
        {1, 1, true, false, false, false, 0},
        {2, 1, false, false, false, false, 0},
        {101, 1, true, false, false, false, 0},
        {201, 1, true, false, false, false, 0},
        {301, 1, true, false, false, false, 0},
        {21, 0, false, true, false, false, 0},
        {50, 0, false, false, false, false, 0},
        {51, 0, false, false, true, false, 1},
        {56, 0, false, false, true, false, 6},
        {66, 0, false, false, true, false, 16},
        {99, 0, false, false, true, false, 49},
        {100, 0, false, false, false, false, 0},
        {3, 0, false, false, false, false, 0},
        {401, 0, true, false, false, false, 0},
        {-1, 0, false, false, false, false, 0},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(solid(c.code), c.solid);
        EXPECT_EQ(IsDiggable(c.code), c.diggable);
        EXPECT_EQ(IsGemTile(c.code), c.gem);
        EXPECT_EQ(IsBadgeTile(c.code), c.badge);
        EXPECT_EQ(IsEmptyTile(c.code), c.empty);
        EXPECT_EQ(BadgeSlotOf(c.code), c.slot);
    }
    for (int code = 51; code <= 66; ++code) EXPECT_EQ(solid(code), 0) << code;
}

TEST(CaveTiles, FourHitsEmptyDirt) {
    int code = TileDirt;
    const int expected[] = {101, 201, 301, 0};
    for (int e : expected) {
        // The result is fed back in, so the order of the expected codes matters.
        code = HitTile(code);
        EXPECT_EQ(code, e);
    }
}

TEST(CaveTiles, CellIndices) {
    // Rows start 260 cells apart, so (255, 255) is 255 * 260 + 255 = 66555.
    EXPECT_EQ(CellIndex(1, 1), 261);
    EXPECT_EQ(CellIndex(255, 255), 66555);
    EXPECT_EQ(CellIndex(256, 256), 66816);
    EXPECT_EQ(CellIndex(0, 1), 260);
    EXPECT_EQ(CellIndex(256, 0), 256);
    EXPECT_LT(CellIndex(256, 256), CaveCells);
}

TEST(CaveTiles, FillGivesDirtInsideRock) {
    // Marks the whole array beforehand, so a cell that the fill skips still holds 7.
    for (int& v : map) v = 7;
    FillCave();
    for (int y = 0; y <= CaveLast; ++y)
        for (int x = 0; x <= CaveLast; ++x) {
            const bool border = x == 0 || y == 0 || x == 256 || y == 256;
            ASSERT_EQ(MapAt(x, y), border ? TileRock : TileDirt) << x << "," << y;
        }
    // The unused tail of each row is not written.
    EXPECT_EQ(map[257], 7);
    EXPECT_EQ(map[66817], 7);
    EXPECT_EQ(CountEmpty(), 0);
}

TEST(CaveTiles, OutOfGridReadsRockAndIsNeverWritten) {
    FillCave();
    // 5 differs from the 0 passed to SetPam below and from the -1 read outside, so a stray write
    // shows.
    for (int& v : pam) v = 5;
    const int outside[][2] = {{-1, 0}, {0, -1}, {257, 5}, {5, 257}, {-1000, -1000}, {100000, 3}};
    const uint64_t before = MapHash();
    for (auto& c : outside) {
        EXPECT_EQ(MapAt(c[0], c[1]), TileRock);
        EXPECT_EQ(PamAt(c[0], c[1]), -1);
        SetMap(c[0], c[1], TileEmpty);
        SetPam(c[0], c[1], 0);
    }
    EXPECT_EQ(MapHash(), before);
    for (int v : pam) ASSERT_EQ(v, 5);
    // The row tail (x 257..259) belongs to no cell: x = 257 is out of grid,
    // not the next row's first cell.
    SetMap(257, 0, TileEmpty);
    EXPECT_EQ(MapAt(0, 1), TileRock);
}

}  // namespace
