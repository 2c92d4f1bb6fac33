// The level set-up against a plain model written from the rules alone: its
// own generator, its own grid, flood-fill regions, the C library's sine
// and cosine. For a handful of dates both must agree on every cell and on
// where the generator ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/badges.h"
#include "game/setup/levelgrid.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "platform/platform.h"
#include "world/cave.h"
#include "world/lists.h"

namespace {

// Rebuilds the level in a self-contained Model and compares it with what SetUpGame leaves in the
// globals. Model::Run goes through the rules in order: seed, carve, erode, label, start, exit,
// badges, enemies, gems. Its random choices go through Rand, at two generator steps a draw, so one
// draw too many, too few or out of order shifts what follows. SetUpGame runs first, then the model
// is given the same GameMode and PlayDay. The model has no fallback rules, so it fits only dates
// that need none.
Game game;  // the running game the model is compared with

// The grid has 260 cells a row, of which x and y 0..256 are used; the rest stays 0. Cells hold 0
// for empty, 1 dirt, 2 rock, 21 a gem and 50 + slot a badge. An object is good for one Run, as
// enemies is only ever appended to.
struct Model {
    int32_t state = 4660;
    std::vector<int> map = std::vector<int>(70000, 0);
    std::vector<int> label = std::vector<int>(70000, 0);
    int px = 0, py = 0, exitx = 0, exity = 0, cells = 0;
    int badgeX[17] = {}, badgeY[17] = {};
    int flip9 = 0, flip12 = 0;
    struct Enemy { int x, y, t, hp; };
    std::vector<Enemy> enemies;
    int levelred = 0, levelgreen = 0, levelblue = 0, endoftime = 0;

    // Multiplies by 48271 modulo 2147483647 within 32 bits: the modulus is 48271 * 44488 + 3399,
    // so both products fit and one addition mends a negative difference. 4660 gives 224942860.
    // States 0 and 2147483647 would lead to 0 for good, so Run replaces such seeds.
    int32_t Step() {
        int32_t s = (state % 44488) * 48271 - (state / 44488) * 3399;
        if (s < 0) s += 2147483647;
        return state = s;
    }
    // Stays below 1: the masked s1 is at most 536870908 and the s2 part is less than 4, so the sum
    // cannot reach 536870912.
    double Real() {
        const int32_t s1 = Step();
        const int32_t s2 = Step();
        return ((double)(s1 & 0x1FFFFFFC) + (double)(s2 & 0x1FFFFFF8) / 134217728.0) / 536870912.0;
    }
    // Takes its bounds in either order: Rand(8, 1) is 1 + (int)(r * 8), so 1..8. Equal bounds give
    // that value but still use two steps.
    int Rand(int a, int b) {
        const double r = Real();
        if (b > a) return a + (int)(r * (b - a + 1));
        return b + (int)(r * (a - b + 1));
    }
    int& At(int x, int y) { return map[y * 260 + x]; }

    // Opens a ragged oval around (x, y), turning 8 degrees a step. It makes 2 + 2 * 2001 = 4004
    // draws wherever it digs, because cells on or beyond the frame are dropped only after their
    // draws.
    void Dig(float x, float y) {
        const int w = Rand(3, 8);
        const int h = Rand(3, 8);
        for (int k = 0; k <= 2000; ++k) {
            const double rad = (double)(8 * k) * 0.017453292519943295;
            // volatile stores each part as a plain double. The casts below cut off the fraction,
            // so extra precision near a whole number could open the neighbouring cell instead.
            volatile double across = Rand(w, 1) * std::sin(rad);
            volatile double a = (double)x + across;
            volatile double up = Rand(h, 1) * std::cos(rad);
            volatile double b = (double)y - up;
            const int i = (int)a, j = (int)b;
            if (i > 0 && i < 256 && j > 0 && j < 256) At(i, j) = 0;
        }
    }
    void Erode(int n) {
        std::vector<int> count(70000, 0);
        for (int x = 1; x <= 255; ++x)
            for (int y = 1; y <= 255; ++y)
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if (At(x + dx, y + dy) == 0) ++count[y * 260 + x];
        // A second pass, so that cells opened here do not raise the counts of their neighbours. A
        // dirt cell adds nothing to its own count, which therefore ends at 8.
        for (int x = 1; x <= 255; ++x)
            for (int y = 1; y <= 255; ++y)
                if (At(x, y) == 1 && count[y * 260 + x] > n) At(x, y) = 0;
    }
    // Regions join by sides, not corners, and the solid frame stops the fill at the edge. Labels
    // are only compared for equality, and they stay valid when badges later fill cells.
    void Label() {
        for (int i = 0; i < 70000; ++i) label[i] = -1 - i;  // non-empty: own
        int next = 1;
        std::vector<int> stack;
        for (int x = 1; x <= 255; ++x)
            for (int y = 1; y <= 255; ++y) {
                if (At(x, y) != 0 || label[y * 260 + x] > 0) continue;
                stack.push_back(y * 260 + x);
                label[y * 260 + x] = next;
                while (!stack.empty()) {
                    const int c = stack.back();
                    stack.pop_back();
                    for (int n : {c + 1, c - 1, c + 260, c - 260})
                        if (map[n] == 0 && label[n] < 0) {
                            label[n] = next;
                            stack.push_back(n);
                        }
                }
                ++next;
            }
    }
    // Refuses cells with a badge or gem, as they no longer hold 0. Enemies leave no mark in map,
    // so two of them can share a cell.
    void Findgap(int& x, int& y) {
        do {
            x = Rand(1, 255);
            y = Rand(1, 255);
        } while (At(x, y) != 0);
    }
    void Walk(int& x, int& y) {
        static const int sx[5] = {0, 1, -1, 0, 0}, sy[5] = {0, 0, 0, 1, -1};
        int d = Rand(1, 4);
        for (int s = 1; s <= 50; ++s) {
            // d is read afresh for each k, so a turn can act in the same round: blocked at k = 1,
            // a new 3 moves at k = 3, but a new 1 waits for the next round.
            for (int k = 1; k <= 4; ++k) {
                if (d == k && At(x + sx[k], y + sy[k]) == 0) {
                    x += sx[k];
                    y += sy[k];
                }
                if (d == k && At(x + sx[k], y + sy[k]) != 0) d = Rand(1, 4);
            }
            if (Rand(1, 20) == 1) d = Rand(1, 4);
        }
    }
    static int Dist(int dx, int dy) { return (int)std::sqrt((double)(dx * dx + dy * dy)); }

    void Run(int gameMode, int playDay, const int near[17]) {
        int seed = gameMode * 3 & 0x7FFFFFFF;
        state = (seed == 0 || seed == 0x7FFFFFFF) ? 4660 : seed;
        for (int x = 0; x <= 256; ++x)
            for (int y = 0; y <= 256; ++y) At(x, y) = (x == 0 || y == 0 || x == 256 || y == 256) ? 2 : 1;
        for (int x = 0; x <= 16; ++x)
            for (int y = 0; y <= 16; ++y) {
                // The row offset is drawn before the column offset, though x is passed first;
                // swapping the two would move every hole.
                const int ro = Rand(0, 16);
                const int co = Rand(0, 16);
                Dig((float)(x * 16 + co), (float)(y * 16 + ro));
            }
        // Wednesday erodes with 2, 5 and 4, Thursday with 7 alone, the other days with 2 and 5.
        if (playDay != 3) {
            Erode(2);
            Erode(5);
        }
        if (playDay == 3) Erode(7);
        if (playDay == 2) Erode(4);
        Label();
        Findgap(px, py);
        const int start = label[py * 260 + px];
        // Not compared by the test, but the three draws keep the generator in step.
        levelred = Rand(1, 10) * 25;
        levelgreen = Rand(1, 10) * 25;
        levelblue = Rand(1, 10) * 25;
        endoftime = (20 + 5 * Rand(0, 5)) * 60000;
        do Findgap(exitx, exity);
        while (label[exity * 260 + exitx] == start);
        std::vector<int> taken = {start, start, start, label[exity * 260 + exitx]};
        cells = 0;
        for (int v : map) cells += v == 0;
        cells -= 70000 - 257 * 257;  // padding columns 257..259 hold 0 too
        int x = px, y = py;
        Walk(x, y);
        At(x, y) = 56;
        badgeX[6] = x, badgeY[6] = y;
        x = px, y = py;
        Walk(x, y);
        At(x, y) = 57;
        badgeX[7] = x, badgeY[7] = y;
        // Runs on from slot to slot and counts only distance misses. After 2000 the wanted
        // distance grows by one; past 150 it drops to ten below the entry, so 150 goes to 151 and
        // then 140.
        int misses = 0;
        for (int m = 1; m <= 16; ++m) {
            if (m == 6 || m == 7) continue;
            int want = near[m];
            for (;;) {
                Findgap(x, y);
                bool reject = false;
                for (int l : taken) reject = reject || l == label[y * 260 + x];
                const int d = Dist(px - x, py - y);
                if (d < want - 2 || d > want + 2) {
                    reject = true;
                    if (++misses == 2000) {
                        misses = 0;
                        if (++want > 150) want = near[m] - 10;
                    }
                }
                if (!reject) break;
            }
            taken.push_back(label[y * 260 + x]);
            At(x, y) = 50 + m;
            badgeX[m] = x, badgeY[m] = y;
        }
        static const int hp[6][2] = {{0, 0}, {2, 5}, {5, 10}, {10, 20}, {15, 35}, {25, 50}};
        const int count = cells / (playDay == 0 ? 5 : 8);
        for (int n = 1; n <= count; ++n) {
            const int t = Rand(1, 5);
            // Drawn again for each enemy, so the last one decides the final values.
            flip9 = Rand(0, 1);
            flip12 = Rand(0, 1);
            do Findgap(x, y);
            while (Dist(px - x, py - y) < t * 25 || label[y * 260 + x] == start);
            enemies.push_back({x, y, t, hp[t][playDay == 0 ? 1 : 0]});
        }
        const int tries = cells / (playDay == 3 ? 4 : 8);
        // A try that lands in the start region places nothing but has used its draws.
        for (int i = 1; i <= tries; ++i) {
            Findgap(x, y);
            if (label[y * 260 + x] != start) At(x, y) = 21;
        }
        for (int n = 1; n <= 5; ++n) {
            do Findgap(x, y);
            while (label[y * 260 + x] != start);
            At(x, y) = 21;
        }
    }
};

struct RefDate { int y, m, d; };

class LevelSetupModel : public ::testing::TestWithParam<RefDate> {};

TEST_P(LevelSetupModel, EveryCellAndDrawAgree) {
    const RefDate t = GetParam();
    ChooseDate(t.y, t.m, t.d);
    SeedRnd(99);  // whatever ran before the game must not matter
    SetUpGame(game);
    ASSERT_EQ(LevelFallbacks, 0);

    // Wanted distances by slot: default, Tuesday, Saturday columns.
    static const int kNear[17][3] = {{0, 0, 0},     {90, 150, 120}, {60, 120, 20}, {60, 120, 15},
                                     {90, 150, 120}, {60, 120, 15},  {0, 0, 0},     {0, 0, 0},
                                     {40, 90, 20},   {60, 90, 30},   {30, 60, 10},  {10, 20, 10},
                                     {90, 90, 40},   {90, 150, 120}, {10, 60, 10},  {80, 100, 10},
                                     {90, 150, 120}};
    const int column = PlayDay == 1 ? 1 : PlayDay == 5 ? 2 : 0;
    int near[17];
    for (int s = 0; s <= 16; ++s) {
        near[s] = kNear[s][column];
        // The model gets the numbers written here, not foundnear, so a wrong table entry cannot
        // hide in both.
        EXPECT_EQ(foundnear[s], near[s]) << "slot " << s;
    }
    auto model = std::make_unique<Model>();
    model->Run(GameMode, PlayDay, near);

    EXPECT_EQ(game.px, model->px);
    EXPECT_EQ(game.py, model->py);
    EXPECT_EQ(exitx, model->exitx);
    EXPECT_EQ(exity, model->exity);
    EXPECT_EQ(levelcells, model->cells);
    EXPECT_EQ(endoftime, model->endoftime);
    for (int s = 1; s <= 16; ++s) {
        EXPECT_EQ(BadgeCellX[s], model->badgeX[s]) << "slot " << s;
        EXPECT_EQ(BadgeCellY[s], model->badgeY[s]) << "slot " << s;
    }
    // Counted, so that a shifted layout gives one failure instead of thousands.
    int mismatches = 0;
    for (int y = 0; y <= 256; ++y)
        for (int x = 0; x <= 256; ++x)
            if (map[CellIndex(x, y)] != model->At(x, y)) ++mismatches;
    EXPECT_EQ(mismatches, 0);
    std::vector<Model::Enemy> got;
    baddies.ForEach([&](const std::shared_ptr<die>& d) {
        got.push_back({d->x, d->y, d->t, d->hp});
        EXPECT_EQ(d->ox | d->oy | d->d | d->rot, 0);
    });
    // Stops on unequal counts, which would let the loop index past the shorter list. The order
    // must match too, not just the set.
    ASSERT_EQ(got.size(), model->enemies.size());
    for (size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i].x, model->enemies[i].x) << i;
        ASSERT_EQ(got[i].y, model->enemies[i].y) << i;
        ASSERT_EQ(got[i].t, model->enemies[i].t) << i;
        ASSERT_EQ(got[i].hp, model->enemies[i].hp) << i;
    }
    EXPECT_EQ(FlipBadge[9], model->flip9);
    EXPECT_EQ(FlipBadge[12], model->flip12);
    // Equal end states show that both sides made the same number of draws.
    EXPECT_EQ(RndState(), model->state);
}

// A Monday to Sunday run of one week, and Christmas Day.
INSTANTIATE_TEST_SUITE_P(Dates, LevelSetupModel,
                         ::testing::Values(RefDate{2024, 6, 17}, RefDate{2024, 6, 18}, RefDate{2024, 6, 19},
                                           RefDate{2024, 6, 20}, RefDate{2024, 6, 21}, RefDate{2024, 6, 22},
                                           RefDate{2024, 6, 23}, RefDate{2023, 12, 25}));

}  // namespace
