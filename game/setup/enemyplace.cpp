// The enemies of the date and the alternates of badge slots 9 and 12.
#include <memory>

#include "framework/appstate.h"
#include "framework/weekdays.h"
#include "game/badgeslots.h"
#include "game/setup/levelgrid.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "platform/list.h"
#include "platform/platform.h"
#include "world/cave.h"
#include "world/lists.h"
#include "world/queries.h"

namespace {

// Hit points by kind 1..5: other days, Mondays.
constexpr int kHitPoints[6][2] = {{0, 0}, {2, 5}, {5, 10}, {10, 20}, {15, 35}, {25, 50}};

}  // namespace

void PlaceEnemies(const Game& g) {
    const int px = g.px, py = g.py;
    const int divisor = PlayDay == Weekday::Monday ? 5 : 8;
    const int enemycount = levelcells / divisor;
    const int start = StartLabel(g);

    // The placement changes no cell, so one scan tells every search whether
    // it can end: the farthest empty cell outside the start region.
    int farX = 0, farY = 0;
    const bool anyOutside = BestCell(
        TileEmpty, [&](int x, int y) { return PamAt(x, y) != start; },
        [&](int x, int y) { return -static_cast<long>(CellDistance(px, py, x, y)); }, farX, farY);
    const int farthest = anyOutside ? CellDistance(px, py, farX, farY) : -1;

    for (int n = 1; n <= enemycount; ++n) {
        const int t = Rand(1, 5);
        FlipBadge[BadgeCombo] = Rand(0, 1);
        FlipBadge[BadgeProtection] = Rand(0, 1);
        GridCell c;
        if (farthest >= t * 25) {
            for (;;) {
                c = findgap();
                const int distance = CellDistance(px, py, c.x, c.y);
                if (distance >= t * 25 && PamAt(c.x, c.y) != start) break;
            }
        } else if (anyOutside) {
            // No cell lies far enough for this kind: it spawns on the
            // farthest empty cell outside the start region.
            LevelFallbacks |= FallbackEnemyFar;
            c = {farX, farY};
        } else {
            // The whole cave is the start region: no enemy can spawn apart
            // from the box, so this one is left out.
            LevelFallbacks |= FallbackEnemySkip;
            continue;
        }
        bad = std::make_shared<die>();
        bad->x = c.x;
        bad->y = c.y;
        bad->t = t;
        bad->hp = kHitPoints[t][PlayDay == Weekday::Monday ? 1 : 0];
        ListAddLast(baddies, bad);
    }
}
