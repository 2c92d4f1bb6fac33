#include "world/queries.h"

#include "framework/frame.h"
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

}  // namespace

void findgap() {
    // Without an empty inner cell the draws would never end: give up before
    // drawing, so the draws on every other grid stay the same.
    if (!InnerHasEmpty()) {
        mx = 0;
        my = 0;
        return;
    }
    for (;;) {
        mx = Rand(1, 255);
        my = Rand(1, 255);
        if (MapAt(mx, my) == TileEmpty) return;
    }
}

void findWithin(int x, int y, int steps) {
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
    mx = wx0;
    my = wy0;
}
