#include "game/frame/movement.h"

#include <algorithm>

#include "framework/controls.h"
#include "framework/draw.h"
#include "game/badgeslots.h"
#include "game/frame/steering.h"
#include "game/state.h"
#include "world/cave.h"

namespace {

constexpr int kTilePixels = 64;

void ChooseStep(Game& g) {
    g.step = 4;
    if (GotBadge[BadgeSpeed] == 1 && AnyPlayerKey(CtlButton1)) g.step = 8;
}

// One axis of a move under way: the offset grows by the step away from 0;
// at a whole tile (or past it) the box stands on the next tile at rest.
// The pixels beyond the tile are dropped.
void AdvanceAxis(int& offset, int& tile, int sign, int step) {
    offset += sign * step;
    if (offset * sign < kTilePixels) return;
    offset = 0;
    // A move carried on from the teleport marker may end on the border; the
    // tile never leaves the grid.
    tile = std::clamp(tile + sign, 0, CaveLast);
}

// x before y, growing moves before shrinking ones: each test sees what the
// ones before it left.
void AdvanceTile(Game& g) {
    if (g.ox > 0) AdvanceAxis(g.ox, g.px, 1, g.step);
    if (g.oy > 0) AdvanceAxis(g.oy, g.py, 1, g.step);
    if (g.ox < 0) AdvanceAxis(g.ox, g.px, -1, g.step);
    if (g.oy < 0) AdvanceAxis(g.oy, g.py, -1, g.step);
}

// A side is open when its neighbour is not solid; outside the grid reads
// as rock, so the side toward the outside of a border tile is blocked.
void ClassSides(Game& g) {
    for (const BoxSide& s : BoxSides) g.*s.free = solid(MapAt(g.px + s.dx, g.py + s.dy)) ? 0 : 1;
}

void TakeBadgePowers(Game& g) {
    g.clawheld = GotBadge[BadgeClaw];
    g.digcost = GotBadge[BadgeMetalClaw] != 0 ? 1 : 2;
    g.powermax = GotBadge[BadgeStamina] != 0 ? 150 : 100;
    g.healthmax = GotBadge[BadgeHealing] != 0 ? 150 : 100;
    if (g.health > g.healthmax) g.health = g.healthmax;
    if (g.power > g.powermax) g.power = g.powermax;
}

}  // namespace

void MovementStep(Game& g) {
    ResetDraw();
    ChooseStep(g);
    AdvanceTile(g);
    ClassSides(g);
    TakeBadgePowers(g);
    ActionPause(g);
    SteerAndDig(g);
}
