#include "tools/playtool/checks.h"

#include "game/badgeslots.h"
#include "game/state.h"
#include "scores/popups.h"
#include "world/cave.h"
#include "world/lists.h"

namespace {
constexpr int kPopupLife = 120;  // frame routines a score popup starts with
}  // namespace

FrameCounts CountsNow() {
    FrameCounts c;
    c.sucks = sucks.Count();
    c.shots = bullets.Count();
    c.enemies = baddies.Count();
    return c;
}

std::string CheckFrame(const Game& g, const FrameCounts& before) {
    if (g.px < 1 || g.px > CaveLast - 1 || g.py < 1 || g.py > CaveLast - 1) return "box outside the grid";
    if (g.ox % 4 != 0 || g.oy % 4 != 0 || g.ox < -60 || g.ox > 60 || g.oy < -60 || g.oy > 60)
        return "box offset off the grid of steps";
    if (g.ox != 0 && g.oy != 0) return "box moving on both axes";
    if (solid(MapAt(g.px, g.py))) return "box on a solid cell";
    const int tx = g.px + (g.ox > 0) - (g.ox < 0), ty = g.py + (g.oy > 0) - (g.oy < 0);
    if (solid(MapAt(tx, ty))) return "box moving into a solid cell";
    if (g.power < 0 || g.health < 0) return "power or health below 0";
    // After the caps of the movement step a frame can add 3 power (a gem
    // picked up below the cap) and 5 for each attracted gem that arrived.
    const size_t arrived = before.sucks > sucks.Count() ? before.sucks - sucks.Count() : 0;
    const int cap = GotBadge[BadgeStamina] ? 150 : 100;
    if (g.power > cap + 3 + 5 * static_cast<int>(arrived)) return "power above its cap";
    const int healthCap = GotBadge[BadgeHealing] ? 150 : 100;
    if (g.health > healthCap + 1 + static_cast<int>(arrived)) return "health above its cap";
    if (g.endcode != EndRunning && g.endcode != EndOver && g.endcode != EndQuit) return "unknown end code";
    // Lifetimes bound the lists: a shot lives 601 passes and one starts at
    // most every second frame (a frame with nothing held frees the action
    // lock); enemies are never added during play.
    if (bullets.Count() > 301) return "more shots than their lifetime allows";
    if (baddies.Count() > before.enemies) return "an enemy appeared";
    if (splash.Count() > 20) return "more cards than their lifetime allows";
    if (particles.Count() > 200000) return "particles without bound";
    // The frame routine ages every score popup (the game's hook), those
    // shown in this frame too: none still holds its full life.
    bool unaged = false;
    scoreget.ForEach([&unaged](const std::shared_ptr<ore>& p) { unaged = unaged || p->t >= kPopupLife; });
    if (unaged) return "a score popup that does not age";
    return "";
}
