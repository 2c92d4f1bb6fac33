/*
 * Three read-only scans share one walk over columns and rows 1 to CaveLast - 1, so the callbacks
 * never see the outermost cells.
 */
#include "game/setup/levelgrid.h"

#include "game/state.h"
#include "world/cave.h"

int StartLabel(const Game& g) { return PamAt(g.px, g.py); }

// The tile test comes first, so accept runs for empty cells alone.
int CountEmptyWhere(const std::function<bool(int x, int y)>& accept) {
    int n = 0;
    for (int x = 1; x <= CaveLast - 1; ++x)
        for (int y = 1; y <= CaveLast - 1; ++y)
            if (MapAt(x, y) == TileEmpty && accept(x, y)) ++n;
    return n;
}

bool AnyEmptyWhere(const std::function<bool(int x, int y)>& accept) {
    for (int x = 1; x <= CaveLast - 1; ++x)
        for (int y = 1; y <= CaveLast - 1; ++y)
            if (MapAt(x, y) == TileEmpty && accept(x, y)) return true;
    return false;
}

bool BestCell(int code, const std::function<bool(int x, int y)>& accept,
              const std::function<long(int x, int y)>& cost, int& bx, int& by) {
    bool found = false;
    long best = 0;
    for (int x = 1; x <= CaveLast - 1; ++x) {
        for (int y = 1; y <= CaveLast - 1; ++y) {
            // A negative code skips the tile test.
            if (code >= 0 && MapAt(x, y) != code) continue;
            if (!accept(x, y)) continue;
            const long c = cost(x, y);
            // Strictly less keeps the earliest of equal costs: 5, 3, 3 picks the second cell. With
            // no match, bx and by stay untouched.
            if (!found || c < best) {
                found = true;
                best = c;
                bx = x;
                by = y;
            }
        }
    }
    return found;
}
