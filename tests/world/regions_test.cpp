// Region labelling: the worked examples, the scan's exact labels on a real
// cave, and the invariants on shapes that wind.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <vector>

#include "platform/platform.h"
#include "world/carve.h"
#include "world/cave.h"
#include "world/regions.h"
#include "world_helpers.h"

namespace {

// The labelling done literally: a merge rewrites the whole 0..255 square.
// Returns the number of merges.
int ReferenceLabels(std::vector<int>& out) {
    out.assign(CaveCells, 0);
    for (int x = 0; x <= 256; ++x)
        for (int y = 0; y <= 256; ++y) out[CellIndex(x, y)] = CellIndex(x, y);
    int merges = 0;
    for (int x = 1; x <= 255; ++x)
        for (int y = 1; y <= 255; ++y) {
            // Columns are the outer loop, so the left and upper neighbours have been scanned
            // before this cell asks for their labels.
            const int c = CellIndex(x, y), l = CellIndex(x - 1, y), u = CellIndex(x, y - 1);
            if (map[c] != 0) continue;
            if (map[l] == map[c]) out[c] = out[l];
            // The upper label is written last and wins when both neighbours are open. At a merge
            // the cell therefore already holds the surviving label.
            if (map[u] == map[c]) out[c] = out[u];
            if (map[l] == map[c] && map[u] == map[c] && out[l] != out[u]) {
                // Both labels are copied first because the rewrite below changes out[l] itself. In
                // the U open at the top, the bottom row brings the label of (10, 10) to (39, 29),
                // where the cell above holds that of (39, 10); the left label gives way and the
                // whole shape takes (39, 10).
                const int r = out[l], f = out[u];
                ++merges;
                for (int xx = 0; xx <= 255; ++xx)
                    for (int yy = 0; yy <= 255; ++yy)
                        if (out[CellIndex(xx, yy)] == r) out[CellIndex(xx, yy)] = f;
            }
        }
    return merges;
}

// Checks the labels against a flood fill: one label per region, the index
// of one of its cells, distinct between regions; every other cell its own
// index; pamc the region sizes. Returns the number of regions.
int CheckInvariants() {
    // Region numbers come from the fill alone, with -1 for a cell not reached yet, so the check
    // does not lean on the labels it is testing.
    std::vector<int> region(CaveCells, -1);
    std::set<int> labels;
    int regions = 0;
    for (int y = 0; y <= 256; ++y)
        for (int x = 0; x <= 256; ++x) {
            const int c = CellIndex(x, y);
            if (map[c] != 0) {
                EXPECT_EQ(pam[c], c) << x << "," << y;
                continue;
            }
            if (region[c] >= 0) continue;
            std::vector<int> stack = {c}, cells;
            region[c] = regions;
            while (!stack.empty()) {
                const int v = stack.back();
                stack.pop_back();
                cells.push_back(v);
                // Undoes the cell index, which is y * CaveStride + x.
                const int vx = v % CaveStride, vy = v / CaveStride;
                const int nb[4][2] = {{vx + 1, vy}, {vx - 1, vy}, {vx, vy + 1}, {vx, vy - 1}};
                for (auto& n : nb) {
                    if (MapAt(n[0], n[1]) != 0) continue;
                    const int ni = CellIndex(n[0], n[1]);
                    if (region[ni] < 0) {
                        // A cell is marked when pushed, not when popped. Otherwise two neighbours
                        // could push it twice, and cells.size() would no longer be the region size
                        // that pamc is compared with.
                        region[ni] = regions;
                        stack.push_back(ni);
                    }
                }
            }
            const int lab = pam[c];
            EXPECT_NE(lab, 0);
            // insert reports false when an earlier region already used this label.
            EXPECT_TRUE(labels.insert(lab).second) << "label shared by two regions";
            bool own = false;
            for (int v : cells) {
                EXPECT_EQ(pam[v], lab);
                own = own || v == lab;
            }
            EXPECT_TRUE(own) << "label is no cell of its region";
            EXPECT_EQ(pamc[lab], static_cast<int>(cells.size()));
            ++regions;
        }
    return regions;
}

// pam equals the reference at every cell index.
void ExpectSameCells(const std::vector<int>& ref) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its next statement.
    for (int y = 0; y <= 256; ++y)
        for (int x = 0; x <= 256; ++x) ASSERT_EQ(pam[CellIndex(x, y)], ref[CellIndex(x, y)]) << x << "," << y;
}

// One shape with the cell that must name it. The predicate need not exclude the border, because
// CaveOf asks it only about cells 1..255.
struct Example {
    const char* name;
    std::function<bool(int, int)> empty;
    int x, y;  // the cell whose index every cell of the shape takes
};

TEST(Regions, WorkedExamples) {
    const Example examples[] = {
        {"corridor along row 5", [](int, int y) { return y == 5; }, 1, 5},
        {"corridor down column 7", [](int x, int) { return x == 7; }, 7, 1},
        {"U open at the top",
         [](int x, int y) { return ((x == 10 || x == 39) && y >= 10 && y <= 29) || (y == 29 && x >= 10 && x <= 39); },
         39, 10},
        {"U upside down",
         [](int x, int y) { return ((x == 10 || x == 39) && y >= 10 && y <= 29) || (y == 10 && x >= 10 && x <= 39); },
         10, 10},
        {"fifteen cells, two merges",
         [](int x, int y) {
             // The first merge is at (3, 3), where the label of (1, 1) arrives from the left and
             // yields to that of (3, 1). The second is at (5, 4), where the separate pair in
             // column 4 yields to the same label coming down column 5. At (5, 5) both neighbours
             // already agree, so nothing is merged.
             return (x == 1 && y <= 3) || (x == 2 && y == 3) || (x == 3 && y <= 3) || (x == 4 && y == 1) ||
                    (x == 4 && (y == 4 || y == 5)) || (x == 5 && y <= 5);
         },
         3, 1},
        {"single cell", [](int x, int y) { return x == 77 && y == 88; }, 77, 88},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        CaveOf(e.empty);
        // The labels describe the grid as it stood at this call, so it has to follow each new
        // set-up and come before any look at pam.
        GetPam();
        const int label = CellIndex(e.x, e.y);
        for (int y = 1; y < 256; ++y)
            for (int x = 1; x < 256; ++x)
                if (e.empty(x, y)) {
                    ASSERT_EQ(pam[CellIndex(x, y)], label) << x << "," << y;
                }
        EXPECT_EQ(CheckInvariants(), 1);
        std::vector<int> ref;
        ReferenceLabels(ref);
        ExpectSameCells(ref);
    }
    CaveOf([](int x, int y) { return (x == 1 && y <= 3) || (x == 2 && y == 3) || (x == 3 && y <= 3) ||
                                     (x == 4 && y == 1) || (x == 4 && (y == 4 || y == 5)) || (x == 5 && y <= 5); });
    std::vector<int> ref;
    EXPECT_EQ(ReferenceLabels(ref), 2);
    // The count repeats on a vector already in use, since every label is reset before the scan.
    EXPECT_EQ(ReferenceLabels(ref), 2);
}

TEST(Regions, NoEmptyCellAndCheckerboard) {
    FillCave();
    GetPam();
    for (int y = 0; y <= 256; ++y)
        for (int x = 0; x <= 256; ++x) ASSERT_EQ(pam[CellIndex(x, y)], CellIndex(x, y));
    CaveOf([](int x, int y) { return (x + y) % 2 == 0; });
    GetPam();
    for (int y = 1; y < 256; ++y)
        for (int x = 1; x < 256; ++x) ASSERT_EQ(pam[CellIndex(x, y)], CellIndex(x, y));
    // Of the inner cells, 128 x 128 have both coordinates odd and 127 x 127 both even: 16384 +
    // 16129 = 32513. None of them touch by a side.
    EXPECT_EQ(CheckInvariants(), 32513);  // every empty cell a region of its own
}

TEST(Regions, WindingShapes) {
    const std::pair<const char*, std::function<bool(int, int)>> shapes[] = {
        {"diagonal bands", [](int x, int y) { return (x + y) % 3 != 2; }},
        {"bands the other way", [](int x, int y) { return (x + 2 * y) % 3 != 2; }},
        {"comb", [](int x, int y) { return y == 200 || (x % 2 == 1 && y > 20); }},
        {"spiral",
         [](int x, int y) {
             const int dx = x - 128, dy = y - 128;
             // The ring number is the larger of the two axis distances from (128, 128). Even rings
             // below 120 are corridors and odd ones walls: ring 1 opens at (129, 128), ring 3 at
             // (125, 128).
             const int ring = std::max(std::abs(dx), std::abs(dy));
             if (ring % 2 == 0) return ring < 120;
             // one gap per wall ring, alternating sides
             return (ring / 2) % 2 == 0 ? (dx == ring && dy == 0) : (dx == -ring && dy == 0);
         }},
        {"staircase", [](int x, int y) { return y == 256 - x || y == 255 - x; }},
    };
    for (auto& s : shapes) {
        SCOPED_TRACE(s.first);
        CaveOf(s.second);
        GetPam();
        CheckInvariants();
    }
    // Index 4 is the staircase, so the order of the array matters here. Its two diagonals touch
    // side by side, (x, 256 - x) lying just below (x, 255 - x), which makes one region.
    CaveOf(shapes[4].second);
    GetPam();
    EXPECT_EQ(CheckInvariants(), 1);
}

TEST(Regions, SameLabelsAsTheScanOnACarvedCave) {
    FillCave();
    SeedRnd(2231409);
    CarveLattice();
    ErodeForDay(6);
    GetPam();
    std::vector<int> ref;
    const int merges = ReferenceLabels(ref);
    // Without a merge the comparison would say nothing about how labels are joined.
    EXPECT_GT(merges, 0);
    ExpectSameCells(ref);
    EXPECT_GT(CheckInvariants(), 1);
}

TEST(Regions, SameLabelsAsTheScanOnRandomPatches) {
    // The fixed seed and the plain remainders give the same patches with every standard library,
    // which the library's distributions would not promise.
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        const int x0 = 1 + rng() % 200, y0 = 1 + rng() % 200;
        // Between 30 and 79 percent of the patch is opened, from scattered cells to nearly solid
        // floor.
        const int density = 30 + rng() % 50;
        std::vector<char> open(CaveCells, 0);
        for (int y = y0; y < y0 + 40 && y < 256; ++y)
            for (int x = x0; x < x0 + 40 && x < 256; ++x) open[CellIndex(x, y)] = int(rng() % 100) < density;
        CaveOf([&](int x, int y) { return open[CellIndex(x, y)] != 0; });
        GetPam();
        std::vector<int> ref;
        ReferenceLabels(ref);
        SCOPED_TRACE(round);
        ExpectSameCells(ref);
        CheckInvariants();
    }
}

TEST(Regions, SameRegionQuery) {
    CaveOf([](int x, int y) { return (y == 5 && x < 100) || (y == 9 && x < 100); });
    GetPam();
    EXPECT_TRUE(SameRegion(1, 5, 99, 5));
    EXPECT_FALSE(SameRegion(1, 5, 1, 9));
    // A point off the grid is in no region, not even the same one as itself.
    EXPECT_FALSE(SameRegion(-1, 5, -1, 5));
    // A cell dug open after the labelling holds its own index, no one else's.
    SetMap(150, 150, TileEmpty);
    EXPECT_EQ(PamAt(150, 150), CellIndex(150, 150));
}

}  // namespace
