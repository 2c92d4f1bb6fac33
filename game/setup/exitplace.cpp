// The exit, the empty-cell count and the Claw and Water badges.
#include "game/badgeslots.h"
#include "game/setup/levelgrid.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "world/cave.h"
#include "world/queries.h"

namespace {

constexpr int kClawCode = TileBadge1 + BadgeClaw - 1;
constexpr int kWaterCode = TileBadge1 + BadgeWater - 1;

void RecordBadge(int slot, int x, int y) {
    BadgeCellX[slot] = x;
    BadgeCellY[slot] = y;
}

// The Water walk ended on the Claw (both on the start cell): the Water badge
// goes to the empty cell of the start region nearest to the start cell
// (breadth first, neighbours right, left, down, up); in a start region of
// that one cell, to the first of those neighbours that holds dirt. Neither
// the Claw nor anything else is overwritten.
void PlaceWaterBesideClaw(int px, int py) {
    static int queue[CaveCells];
    static unsigned char seen[CaveCells];
    constexpr int kDx[4] = {1, -1, 0, 0};
    constexpr int kDy[4] = {0, 0, 1, -1};
    for (int i = 0; i < CaveCells; ++i) seen[i] = 0;
    int head = 0, tail = 0;
    queue[tail++] = CellIndex(px, py);
    seen[CellIndex(px, py)] = 1;
    while (head < tail) {
        const int c = queue[head++];
        const int cx = c % CaveStride, cy = c / CaveStride;
        for (int d = 0; d < 4; ++d) {
            const int nx = cx + kDx[d], ny = cy + kDy[d];
            if (!InInner(nx, ny)) continue;
            const int n = CellIndex(nx, ny);
            if (seen[n] || MapAt(nx, ny) != TileEmpty) continue;
            seen[n] = 1;
            if (PamAt(nx, ny) == grip[1]) {
                SetMap(nx, ny, kWaterCode);
                grip[3] = grip[1];
                RecordBadge(BadgeWater, nx, ny);
                return;
            }
            queue[tail++] = n;
        }
    }
    for (int d = 0; d < 4; ++d) {
        const int nx = px + kDx[d], ny = py + kDy[d];
        if (InInner(nx, ny) && MapAt(nx, ny) == TileDirt && (nx != exitx || ny != exity)) {
            SetMap(nx, ny, kWaterCode);
            grip[3] = grip[1];
            RecordBadge(BadgeWater, nx, ny);
            return;
        }
    }
}

}  // namespace

void PlaceExit(const Game& g) {
    const int px = g.px, py = g.py;
    const int start = StartLabel(g);
    GridCell c;
    if (AnyEmptyWhere([&](int x, int y) { return PamAt(x, y) != start; })) {
        do {
            c = findgap();
        } while (PamAt(c.x, c.y) == start);
    } else {
        // All empty cells form the start region: the exit goes to the dirt
        // cell farthest from the start cell (the box digs its way there);
        // in a cave without dirt, to the farthest inner cell.
        LevelFallbacks |= FallbackExit;
        auto far = [&](int x, int y) { return -static_cast<long>(CellDistance(px, py, x, y)); };
        auto notStart = [&](int x, int y) { return x != px || y != py; };
        if (!BestCell(TileDirt, notStart, far, c.x, c.y)) BestCell(-1, notStart, far, c.x, c.y);
    }
    exitx = c.x;
    exity = c.y;
    grip[4] = PamAt(c.x, c.y);
}

void PlaceClawAndWater(const Game& g) {
    const int px = g.px, py = g.py;
    levelcells = 0;
    for (int x = 0; x <= CaveLast; ++x)
        for (int y = 0; y <= CaveLast; ++y)
            if (MapAt(x, y) == TileEmpty) ++levelcells;

    const GridCell claw = findWithin(px, py, 50);
    SetMap(claw.x, claw.y, kClawCode);
    grip[2] = PamAt(claw.x, claw.y);
    RecordBadge(BadgeClaw, claw.x, claw.y);

    const GridCell water = findWithin(px, py, 50);
    if (water.x == claw.x && water.y == claw.y) {
        // Only when the Claw lies on the start cell and this walk never left
        // it: laying Water there would lose the Claw.
        LevelFallbacks |= FallbackWater;
        PlaceWaterBesideClaw(px, py);
        return;
    }
    SetMap(water.x, water.y, kWaterCode);
    grip[3] = PamAt(water.x, water.y);
    RecordBadge(BadgeWater, water.x, water.y);
}
