// Carving and erosion: the sine/cosine bits, the point arithmetic, the draw
// count of dig, the whole carving of 7 March 2010 and the erosion rule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/platform.h"
#include "world/carve.h"
#include "world/cave.h"
#include "world/regions.h"
#include "world_helpers.h"

namespace {

double DigRadians(int k) {
    volatile double degToRad = 0.017453292519943295;
    return static_cast<double>(8 * k) * degToRad;
}

// The table must hold the correctly rounded values. Two references: a
// 300-bit computation checked in as data (tools/digtrig/reference.py), and
// long double rounded once to double wherever that rounding is unambiguous
// (a long double within a few of its ulps of a double midpoint is skipped;
// 18 of the 4002 values are).
TEST(DigTrig, TableIsCorrectlyRounded) {
    FILE* f = std::fopen(TEST_SOURCE_DIR "/tests/world/digtrig_reference.txt", "r");
    ASSERT_NE(f, nullptr);
    int rows = 0;
    int k = 0;
    char sinText[64], cosText[64];
    while (std::fscanf(f, "%d %63s %63s", &k, sinText, cosText) == 3) {
        ASSERT_EQ(k, rows);
        EXPECT_EQ(DigSin(k), std::strtod(sinText, nullptr)) << "sin k " << k;
        EXPECT_EQ(DigCos(k), std::strtod(cosText, nullptr)) << "cos k " << k;
        ++rows;
    }
    std::fclose(f);
    EXPECT_EQ(rows, 2001);

    int checked = 0;
    for (int k2 = 0; k2 <= 2000; ++k2) {
        const long double rad = DigRadians(k2);
        const long double values[2] = {sinl(rad), cosl(rad)};
        const double table[2] = {DigSin(k2), DigCos(k2)};
        for (int i = 0; i < 2; ++i) {
            const double rounded = static_cast<double>(values[i]);
            const double next = std::nextafter(rounded, values[i] > rounded ? INFINITY : -INFINITY);
            const long double mid = (static_cast<long double>(rounded) + next) / 2;
            if (fabsl(values[i] - mid) < 4 * fabsl(values[i]) * 1.1e-19L) continue;
            EXPECT_EQ(table[i], rounded) << "k " << k2 << (i ? " cos" : " sin");
            ++checked;
        }
    }
    EXPECT_GT(checked, 3950);
}

// The platform's math library is not correctly rounded at every point
// (glibc 2.36 misses 4 of the 4002): the table, not sin/cos, feeds dig.
TEST(DigTrig, LibraryDifferencesAreFew) {
    int differ = 0;
    for (int k = 0; k <= 2000; ++k) {
        differ += std::sin(DigRadians(k)) != DigSin(k);
        differ += std::cos(DigRadians(k)) != DigCos(k);
    }
    RecordProperty("libm_differences", differ);
    EXPECT_LT(differ, 100);
}

TEST(DigTrig, KnownBits) {
    EXPECT_EQ(DigSin(0), 0.0);
    EXPECT_EQ(DigCos(0), 1.0);
    EXPECT_EQ(DigSin(45), -2.4492935982947064e-16);
    EXPECT_EQ(DigSin(1350), 6.8629739203178846e-15);
    EXPECT_EQ(DigCos(15), -0.4999999999999998);
    EXPECT_EQ(DigCos(30), -0.5000000000000004);
    for (int k = 45; k <= 1980; k += 45) EXPECT_EQ(DigCos(k), 1.0) << k;
}

struct PointCase {
    float centre;
    int k;
    int reach;
    int expected;
};

TEST(DigPoints, ColumnsAtMultiplesOf360Degrees) {
    const PointCase cases[] = {
        {16, 45, 1, 16}, {16, 45, 2, 16}, {16, 45, 3, 16}, {16, 45, 4, 15}, {16, 45, 5, 15},
        {16, 45, 6, 15}, {16, 45, 7, 15}, {16, 45, 8, 15},
        {1, 45, 1, 0}, {1, 45, 4, 0}, {1, 45, 8, 0},
        {100, 45, 1, 100}, {100, 45, 4, 100}, {100, 45, 8, 100},
        {40, 0, 5, 40},
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(DigColumn(c.centre, c.reach, c.k), c.expected) << c.centre << " k " << c.k << " r1 " << c.reach;
}

TEST(DigPoints, RowsAt120And240Degrees) {
    const PointCase cases[] = {
        {4, 15, 2, 5}, {4, 15, 4, 5}, {4, 15, 6, 6}, {4, 15, 8, 7},
        {4, 30, 2, 5}, {4, 30, 4, 6}, {4, 30, 6, 7}, {4, 30, 8, 8},
        {40, 0, 3, 37},  // k = 0: straight above the centre
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(DigRow(c.centre, c.reach, c.k), c.expected) << c.centre << " k " << c.k << " r2 " << c.reach;
}

TEST(Dig, MakesExactly4004DrawsAndWritesOnlyInnerEmpties) {
    const float centres[][2] = {{100, 100}, {0, 0}, {272, 272}, {1, 128}, {128, 255}, {256, 3}};
    for (auto& c : centres) {
        SCOPED_TRACE(testing::Message() << c[0] << "," << c[1]);
        FillCave();
        SeedRnd(12345);
        dig(c[0], c[1]);
        EXPECT_TRUE(GeneratorAt(StateAfter(12345, 4004)));
        for (int y = 0; y <= CaveLast; ++y)
            for (int x = 0; x <= CaveLast; ++x) {
                const int code = MapAt(x, y);
                const bool border = x == 0 || y == 0 || x == 256 || y == 256;
                if (border) {
                    ASSERT_EQ(code, TileRock);
                }
                if (code == TileEmpty) {
                    ASSERT_LE(std::abs(x - static_cast<int>(c[0])), 8);
                    ASSERT_LE(std::abs(y - static_cast<int>(c[1])), 8);
                }
            }
    }
}

TEST(Dig, WildCentresWriteNothingAndKeepTheDraws) {
    const float wild[][2] = {{1e30f, 5}, {-1e30f, 100}, {100, NAN}, {INFINITY, -INFINITY}};
    for (auto& c : wild) {
        FillCave();
        SeedRnd(8);
        dig(c[0], c[1]);
        EXPECT_TRUE(GeneratorAt(StateAfter(8, 4004)));
        EXPECT_EQ(CountEmpty(), 0);
    }
}

TEST(Dig, EmptyStaysEmptyRockStaysRock) {
    FillWith(TileEmpty);
    SeedRnd(99);
    dig(128, 128);
    for (int y = 1; y < CaveLast; ++y)
        for (int x = 1; x < CaveLast; ++x) ASSERT_EQ(MapAt(x, y), TileEmpty);
    FillCave();
    for (int i = 0; i < 40; ++i) dig(static_cast<float>(i * 7), static_cast<float>(272 - i * 7));
    for (int i = 0; i <= CaveLast; ++i) {
        ASSERT_EQ(MapAt(i, 0), TileRock);
        ASSERT_EQ(MapAt(0, i), TileRock);
        ASSERT_EQ(MapAt(i, 256), TileRock);
        ASSERT_EQ(MapAt(256, i), TileRock);
    }
}

// dig as its rule reads, one point after the other: each point's two draws,
// its column and row, and the cell stamped when it is inner.
void DigOneByOne(float x, float y) {
    const int w = Rand(3, 8);
    const int h = Rand(3, 8);
    for (int k = 0; k <= 2000; ++k) {
        ++pams;
        const int i = DigColumn(x, Rand(w, 1), k);
        const int j = DigRow(y, Rand(h, 1), k);
        if (InInner(i, j)) {
            SetMap(i, j, TileEmpty);
            SetPam(i, j, pams);
        }
    }
}

// The grids, the stamp counter and the generator after `carve`, from a dirt
// cave with pam cleared.
struct Carved {
    std::vector<int> map, pam;
    int pams, state;
};

template <class F>
Carved CarveFrom(int seed, F&& carve) {
    FillCave();
    for (int i = 0; i < CaveCells; ++i) pam[i] = 0;
    pams = 17;
    SeedRnd(seed);
    carve();
    return {std::vector<int>(map, map + CaveCells), std::vector<int>(pam, pam + CaveCells), pams, RndState()};
}

void ExpectSameCarving(const Carved& got, const Carved& want) {
    EXPECT_EQ(got.state, want.state);
    EXPECT_EQ(got.pams, want.pams);
    for (int i = 0; i < CaveCells; ++i) {
        ASSERT_EQ(got.map[i], want.map[i]) << "map at " << i % CaveStride << "," << i / CaveStride;
        ASSERT_EQ(got.pam[i], want.pam[i]) << "pam at " << i % CaveStride << "," << i / CaveStride;
    }
}

// The draws of a dig are made ahead in one block: cells, stamps (the last
// point on a cell leaves its stamp) and the generator must be those of the
// point-by-point rule, at the edges of the grid and between cells too.
TEST(Dig, SameCellsStampsAndDrawsAsPointByPoint) {
    const float centres[][2] = {{100, 100}, {0, 0},    {272, 272}, {1, 128},      {128, 255},  {256, 3},
                                {0.5f, 7.25f}, {255.9f, 1.0f}, {-0.7f, 128}, {-8.5f, -8.5f}, {264, 100}, {3, 3}};
    for (auto& c : centres) {
        SCOPED_TRACE(testing::Message() << c[0] << "," << c[1]);
        for (int seed : {12345, 1, 2147483646}) {
            const Carved want = CarveFrom(seed, [&] { DigOneByOne(c[0], c[1]); DigOneByOne(c[1], c[0]); });
            const Carved got = CarveFrom(seed, [&] { dig(c[0], c[1]); dig(c[1], c[0]); });
            ExpectSameCarving(got, want);
        }
    }
}

TEST(Carving, LatticeIsItsDigsOneByOne) {
    for (int seed : {2231409, 3, 2147483646}) {
        SCOPED_TRACE(seed);
        const Carved want = CarveFrom(seed, [] {
            for (int bx = 0; bx <= 16; ++bx)
                for (int by = 0; by <= 16; ++by) {
                    const int ry = Rand(0, 16);
                    const int rx = Rand(0, 16);
                    DigOneByOne(static_cast<float>(bx * 16 + rx), static_cast<float>(by * 16 + ry));
                }
        });
        ExpectSameCarving(CarveFrom(seed, [] { CarveLattice(); }), want);
    }
}

// The whole carving of 7 March 2010 (a Sunday): date code 743803, seed
// three times that.
TEST(Carving, SeventhOfMarch2010) {
    EXPECT_EQ(3 * (2010 * 370 + 3 * 32 + 7), 2231409);
    EXPECT_EQ(StateAfter(2231409, 578 + 289 * 4004), 225602918);
    FillCave();
    SeedRnd(2231409);
    CarveLattice();
    EXPECT_EQ(CountEmpty(), 24454);
    EXPECT_TRUE(GeneratorAt(225602918));
    Erode(2);
    EXPECT_EQ(CountEmpty(), 29557);
    Erode(5);
    EXPECT_EQ(CountEmpty(), 29650);
}

TEST(Carving, ErosionPassesOfEachWeekday) {
    FillCave();
    SeedRnd(2231409);
    CarveLattice();
    static int carved[CaveCells];
    for (int i = 0; i < CaveCells; ++i) carved[i] = map[i];
    auto restore = [] { for (int i = 0; i < CaveCells; ++i) map[i] = carved[i]; };
    const std::vector<std::vector<int>> passes = {
        {2, 5}, {2, 5}, {2, 5, 4}, {7}, {2, 5}, {2, 5}, {2, 5}};
    for (int day = 0; day < 7; ++day) {
        restore();
        for (int a : passes[day]) Erode(a);
        const uint64_t expected = MapHash();
        restore();
        ErodeForDay(day);
        EXPECT_EQ(MapHash(), expected) << "day " << day;
    }
    restore();
    ErodeForDay(6);
    EXPECT_EQ(CountEmpty(), 29650);
}

// A dirt cell with exactly `a` empty neighbours stays; with a + 1 it empties.
TEST(Erosion, ThresholdOnTheEightNeighbours) {
    const int around[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (int a = 0; a <= 8; ++a) {
        for (int n = 0; n <= 8; ++n) {
            FillCave();
            for (int i = 0; i < n; ++i) SetMap(100 + around[i][0], 100 + around[i][1], TileEmpty);
            Erode(a);
            EXPECT_EQ(PamAt(100, 100), n);
            EXPECT_EQ(MapAt(100, 100), n > a ? TileEmpty : TileDirt) << "a " << a << " n " << n;
        }
    }
}

TEST(Erosion, CountsComeBeforeAnyCellEmpties) {
    FillCave();
    // B (101, 100) has three empty neighbours and erodes at 2; A (100, 100)
    // has two, B being dirt when counted, and stays.
    SetMap(102, 99, TileEmpty);
    SetMap(102, 100, TileEmpty);
    SetMap(102, 101, TileEmpty);
    SetMap(99, 99, TileEmpty);
    SetMap(99, 100, TileEmpty);
    Erode(2);
    EXPECT_EQ(MapAt(101, 100), TileEmpty);
    EXPECT_EQ(MapAt(100, 100), TileDirt);
}

TEST(Erosion, NineForAnOpenCellAndBorderUntouched) {
    FillWith(TileEmpty);
    for (int i = 0; i <= CaveLast; ++i) {
        SetPam(i, 0, 77);
        SetPam(0, i, 77);
        SetPam(i, 256, 77);
        SetPam(256, i, 77);
    }
    SetMap(50, 50, 21);  // a gem is neither dirt nor empty
    Erode(0);
    EXPECT_EQ(PamAt(128, 128), 9);
    EXPECT_EQ(PamAt(1, 1), 4);
    EXPECT_EQ(PamAt(51, 51), 8);
    EXPECT_EQ(MapAt(50, 50), 21);
    for (int i = 0; i <= CaveLast; ++i) {
        ASSERT_EQ(PamAt(i, 0), 77);
        ASSERT_EQ(PamAt(0, i), 77);
        ASSERT_EQ(MapAt(i, 256), TileRock);
        ASSERT_EQ(MapAt(256, i), TileRock);
    }
}

}  // namespace

namespace {

// The caves of the week 1..7 March 2010 (Monday to Sunday), a guard on
// every cell and label: empty cells after the carving and after the day's
// erosion, regions, and hashes of map and of pam after the labelling.
struct WeekCave {
    int day, weekday, carved, eroded, regions;
    uint64_t mapHash, pamHash;
};

uint64_t PamHash() {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y <= CaveLast; ++y)
        for (int x = 0; x <= CaveLast; ++x) {
            h ^= static_cast<uint32_t>(pam[CellIndex(x, y)]);
            h *= 1099511628211ull;
        }
    return h;
}

TEST(Carving, AWeekOfCaves) {
    const WeekCave week[] = {
        {1, 0, 24107, 29436, 106, 0x997bf0275805067eull, 0x4296ec7346d5e4ddull},
        {2, 1, 24755, 29917, 102, 0x5bd7a8934a14ac21ull, 0x3c7d192a68c251a3ull},
        {3, 2, 24618, 30028, 96, 0x820be894c6517b84ull, 0xe24c888aa8e51585ull},
        {4, 3, 24357, 24364, 135, 0x8863ecc277fcdcb4ull, 0x76eea46287459e35ull},
        {5, 4, 24667, 29831, 82, 0xb4b4f71cd2b7e7dfull, 0x32ecc24941b95237ull},
        {6, 5, 24150, 29239, 98, 0x89b87ff5f6562dd9ull, 0x189a1e242fc10eaeull},
        {7, 6, 24454, 29650, 94, 0x88075f8b322dd7acull, 0x4bb5ecd78d894ef6ull},
    };
    for (const WeekCave& w : week) {
        SCOPED_TRACE(testing::Message() << w.day << " March 2010");
        SeedRnd(3 * (2010 * 370 + 3 * 32 + w.day));
        FillCave();
        CarveLattice();
        EXPECT_EQ(CountEmpty(), w.carved);
        ErodeForDay(w.weekday);
        EXPECT_EQ(CountEmpty(), w.eroded);
        GetPam();
        int regions = 0;
        for (int y = 1; y < CaveLast; ++y)
            for (int x = 1; x < CaveLast; ++x)
                if (MapAt(x, y) == TileEmpty && PamAt(x, y) == CellIndex(x, y)) ++regions;
        EXPECT_EQ(regions, w.regions);
        EXPECT_EQ(MapHash(), w.mapHash);
        EXPECT_EQ(PamHash(), w.pamHash);
    }
}

// A game after another starts from a cave with no trace of the earlier one.
TEST(Carving, NoTraceOfThePreviousCave) {
    for (int i = 0; i < CaveCells; ++i) {
        map[i] = (i * 7919) % 400;
        pam[i] = -i;
    }
    SeedRnd(2231409);
    FillCave();
    CarveLattice();
    ErodeForDay(6);
    GetPam();
    EXPECT_EQ(MapHash(), 0x88075f8b322dd7acull);
    EXPECT_EQ(PamHash(), 0x4bb5ecd78d894ef6ull);
}

}  // namespace
