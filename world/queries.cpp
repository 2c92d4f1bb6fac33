#include "world/queries.h"

#include <bit>

#include "platform/platform.h"
#include "world/cave.h"

namespace {

// Whether the inner square holds an empty cell. Remembers the last one
// found, so on a real cave the test is one grid read.
bool InnerHasEmpty() {
    static int seenX = 1, seenY = 1;
    if (MapAt(seenX, seenY) == TileEmpty) return true;
    for (int y = 1; y <= CaveLast - 1; ++y) {
        for (int x = 1; x <= CaveLast - 1; ++x) {
            if (MapAt(x, y) == TileEmpty) {
                seenX = x;
                seenY = y;
                return true;
            }
        }
    }
    return false;
}

// Column and row change of walk directions 1..4: right, left, down, up.
constexpr int kStepX[5] = {0, 1, -1, 0, 0};
constexpr int kStepY[5] = {0, 0, 0, 1, -1};

// findgap's tries, drawn ahead: try t (at <= t < kAhead) is the cell
// cell[t] (a grid index) of the reals that follow the generator state
// `state` (0 is no state at all). The reals after a state depend on that
// state alone, so the tries stay good for as long as the generator is found
// in that state again, whatever ran in between.
constexpr int kAhead = 32;
struct Ahead {
    int state = 0;
    int at = kAhead;
    int cell[kAhead];
};
Ahead ahead;

// Tries looked at together: their cells are read at once and the first
// empty one found from a mask, without a branch per try.
constexpr int kTries = 4;

void DrawAhead() {
    PeekGapTries(ahead.cell, kAhead);
    ahead.state = RndState();
    ahead.at = 0;
}

}  // namespace

// Rand(1, 255) of a real r is 1 + Int(r * 255) (255 = 255 - 1 + 1 exactly,
// and the product fits an int), written so that the loop runs in vector
// registers.
void PeekGapTries(int* cells, int n) {
    constexpr int kMost = 64;
    if (n > kMost) n = kMost;
    if (n <= 0) return;
    double r[2 * kMost];
    RndPeek(r, 2 * n);
    for (int t = 0; t < n; ++t) {
        const int x = 1 + static_cast<int>(r[2 * t] * 255.0);
        const int y = 1 + static_cast<int>(r[2 * t + 1] * 255.0);
        cells[t] = CellIndex(x, y);
    }
}

// The same cells and the same draws as trying one cell after the other:
// the tries up to the one that hits are drawn, the rest stay ahead. Tries
// lie in 1..255 both ways, so their cells are read without bounds checks.
GridCell findgap() {
    // Without an empty inner cell the draws would never end: give up before
    // drawing, so the draws on every other grid stay the same.
    if (!InnerHasEmpty()) return {};
    for (;;) {
        if (RndState() != ahead.state || ahead.at > kAhead - kTries) DrawAhead();
        const int* c = ahead.cell + ahead.at;
        unsigned empty = 0;
        for (int t = 0; t < kTries; ++t) empty |= static_cast<unsigned>(map[c[t]] == TileEmpty) << t;
        const int tried = empty ? std::countr_zero(empty) + 1 : kTries;
        RndSkip(2 * tried);
        ahead.at += tried;
        ahead.state = RndState();
        if (empty) return {c[tried - 1] % CaveStride, c[tried - 1] / CaveStride};
    }
}

GridCell findWithin(int x, int y, int steps) {
    int dir = Rand(1, 4);
    int wx0 = x, wy0 = y;
    for (int s = 1; s <= steps; ++s) {
        for (int d = 1; d <= 4; ++d) {
            if (dir == d && MapAt(wx0 + kStepX[d], wy0 + kStepY[d]) == TileEmpty) {
                wx0 += kStepX[d];
                wy0 += kStepY[d];
            }
            if (dir == d && MapAt(wx0 + kStepX[d], wy0 + kStepY[d]) != TileEmpty) dir = Rand(1, 4);
        }
        if (Rand(1, 20) == 1) dir = Rand(1, 4);
    }
    return {wx0, wy0};
}
