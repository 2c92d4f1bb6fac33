// The gems: the scatter over the cave, then five in the start region.
#include "framework/appstate.h"
#include "framework/display.h"
#include "framework/frame.h"
#include "framework/weekdays.h"
#include "game/setup/levelgrid.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "world/cave.h"
#include "world/images.h"
#include "world/queries.h"

void PlaceGems(const Game& g) {
    const int start = StartLabel(g);
    const int divisor = PlayDay == Weekday::Thursday ? 4 : 8;
    const int tries = levelcells / divisor;
    for (int i = 1; i <= tries; ++i) {
        const GridCell c = findgap();
        if (c.x < 1) break;  // no empty cell left at all (findgap drew nothing)
        if (PamAt(c.x, c.y) != start) SetMap(c.x, c.y, TileGem);
    }

    // The scatter never fills the start region, and each start gem takes one
    // of its empty cells: gem n has a cell to find exactly when the region
    // held at least n empty cells when the first one began. The gems beyond
    // that are left out.
    const int room = CountEmptyWhere([&](int x, int y) { return PamAt(x, y) == start; });
    for (int n = 1; n <= 5; ++n) {
        if (n > room) {
            LevelFallbacks |= FallbackStartGems;
            break;
        }
        int placed = 0;
        while (placed != 1) {
            placed = 0;
            const GridCell c = findgap();
            if (PamAt(c.x, c.y) == start) {
                SetMap(c.x, c.y, TileGem);
                placed = 1;
            }
        }
    }
}
