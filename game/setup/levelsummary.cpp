/*
 * Turns the result of a level set-up into text, reading the globals, the start cell in g, the
 * enemy list and the cave grid without changing them. It has to run after LevelSetup and before
 * play alters enemies or gems.
 */
#include "game/setup/levelsummary.h"

#include <cstdio>
#include <memory>

#include "game/badgeslots.h"
#include "game/setup/levelgrid.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "platform/platform.h"
#include "world/cave.h"
#include "world/lists.h"

namespace {

// One helper serves formats with one to three numbers, since printf ignores surplus arguments.
// Text beyond 95 characters is cut.
void Line(std::string& out, const char* fmt, int a, int b = 0, int c = 0) {
    char buf[96];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    out += buf;
    out += '\n';
}

}  // namespace

std::string LevelSummary(const Game& g) {
    std::string out;
    char date[48];
    std::snprintf(date, sizeof date, "date %04d-%02d-%02d", MyY, MyM, MyD);
    out += date;
    out += '\n';
    Line(out, "gamemode %d", GameMode);
    Line(out, "start %d %d", g.px, g.py);
    Line(out, "exit %d %d", exitx, exity);
    Line(out, "empty %d", levelcells);
    for (int s = 1; s <= 16; ++s) Line(out, "badge %d %d %d", s, BadgeCellX[s], BadgeCellY[s]);
    int enemies = 0;
    baddies.ForEach([&](const std::shared_ptr<die>&) { ++enemies; });
    Line(out, "enemies %d", enemies);
    int shown = 0;
    baddies.ForEach([&](const std::shared_ptr<die>& d) {
        // The walk covers the whole list while the counter lets three through; a shorter list
        // gives fewer lines.
        if (++shown <= 3) Line(out, "enemy %d %d %d", d->x, d->y, d->t);
    });
    Line(out, "flip9 %d", FlipBadge[BadgeCombo]);
    Line(out, "flip12 %d", FlipBadge[BadgeProtection]);
    int gems = 0;
    // Unlike the set-up's scans, this count includes the border cells 0 and CaveLast.
    for (int x = 0; x <= CaveLast; ++x)
        for (int y = 0; y <= CaveLast; ++y)
            if (MapAt(x, y) == TileGem) ++gems;
    Line(out, "gems %d", gems);
    Line(out, "state %d", RndState());
    out += "fallback " + LevelFallbackNames(LevelFallbacks) + "\n";
    return out;
}
