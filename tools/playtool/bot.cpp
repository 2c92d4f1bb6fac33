#include "tools/playtool/bot.h"

#include <cstdlib>
#include <queue>
#include <utility>
#include <vector>

#include "framework/controls.h"
#include "game/badgeslots.h"
#include "game/state.h"
#include "world/cave.h"
#include "world/lists.h"

namespace {

constexpr int kDx[4] = {0, 0, -1, 1};
constexpr int kDy[4] = {-1, 1, 0, 0};
constexpr int kDirControl[4] = {CtlUp, CtlDown, CtlLeft, CtlRight};

// Frames a walk onto a cell takes, and what a dirt cell adds: its dig hits
// (two frames each, striking and releasing) and the power they cost,
// weighed as frames so that the way round is taken when it is not long.
constexpr int kWalk = 15;
constexpr int kPowerWeight = 40;
// A gem on the way pays power back: its cell costs less to walk onto.
constexpr int kGemWalk = 7;
// Power short of the cap at which a fetch of gems ends (it starts when a
// dig is due and the power does not cover one whole dirt cell): each trip
// out for gems then pays for many cells of digging.
constexpr int kPowerShortOfCap = 10;

int DigCost() { return GotBadge[BadgeMetalClaw] ? 1 : 2; }

// Hits a diggable code still needs: 1 -> 4, 101 -> 3, 201 -> 2, 301 -> 1.
int HitsLeft(int code) { return 4 - code / 100; }

// Cells near enemies cost more, so that the way goes round them: an enemy's
// cell and its neighbours, for the enemies within reach of the box.
constexpr int kEnemyCell = 600;
constexpr int kEnemyNear = 250;
constexpr int kEnemyReach = 24;  // tiles from the box

std::vector<int> danger;

void MarkDanger(const Game& g) {
    danger.assign(CaveCells, 0);
    baddies.ForEach([&](const std::shared_ptr<die>& e) {
        if (std::abs(e->x - g.px) > kEnemyReach || std::abs(e->y - g.py) > kEnemyReach) return;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (InGrid(e->x + dx, e->y + dy))
                    danger[CellIndex(e->x + dx, e->y + dy)] += dx == 0 && dy == 0 ? kEnemyCell : kEnemyNear;
    });
}

struct Plan {
    bool found = false;
    int firstDir = -1;   // direction of the first step from the box
    int firstX = 0, firstY = 0;
};

// Cheapest way from the box's tile to the nearest cell that `isGoal` takes;
// dirt only when `dig` (and the Claw held).
template <class Goal>
Plan PlanTo(const Game& g, Goal isGoal, bool dig) {
    static std::vector<int> cost, from;
    cost.assign(CaveCells, -1);
    from.assign(CaveCells, -1);
    using Item = std::pair<int, int>;  // cost, cell
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    const int start = CellIndex(g.px, g.py);
    cost[start] = 0;
    open.push({0, start});
    const int dirt = kWalk + 2 * 1 + kPowerWeight * DigCost();
    while (!open.empty()) {
        const auto [c, cell] = open.top();
        open.pop();
        if (c != cost[cell]) continue;
        const int x = cell % CaveStride, y = cell / CaveStride;
        if (cell != start && isGoal(x, y)) {
            Plan p;
            p.found = true;
            int at = cell;
            while (from[at] != start) at = from[at];
            p.firstX = at % CaveStride;
            p.firstY = at / CaveStride;
            for (int d = 0; d < 4; ++d)
                if (g.px + kDx[d] == p.firstX && g.py + kDy[d] == p.firstY) p.firstDir = d;
            return p;
        }
        for (int d = 0; d < 4; ++d) {
            const int nx = x + kDx[d], ny = y + kDy[d];
            if (!InInner(nx, ny)) continue;
            const int code = MapAt(nx, ny);
            int step = code == TileGem ? kGemWalk : kWalk;
            if (solid(code)) {
                if (!dig || !IsDiggable(code)) continue;
                step = kWalk + HitsLeft(code) * (dirt - kWalk);
            }
            const int n = CellIndex(nx, ny);
            const int nc = c + step + danger[n];
            if (cost[n] < 0 || nc < cost[n]) {
                cost[n] = nc;
                from[n] = cell;
                open.push({nc, n});
            }
        }
    }
    return Plan{};
}

// The badge slot the bot wants next, or 0 for the exit.
int NextBadge() {
    if (!GotBadge[BadgeClaw]) return BadgeClaw;
    if (!GotBadge[BadgeWater]) return BadgeWater;
    for (int s : CornerstoneSlots)
        if (!GotBadge[s]) return -1;  // any missing Cornerstone: the nearest
    return 0;
}

// The direction (0..3) of the nearest enemy on the box's row or column
// within six tiles with no solid cell between, or -1.
int EnemyInLine(const Game& g) {
    int best = -1, bestAlong = 7;
    baddies.ForEach([&](const std::shared_ptr<die>& e) {
        const int ex = e->x - g.px, ey = e->y - g.py;
        if (ex != 0 && ey != 0) return;
        for (int d = 0; d < 4; ++d) {
            const int along = kDx[d] * ex + kDy[d] * ey;
            if (along < 1 || along >= bestAlong) continue;
            if ((kDx[d] == 0) != (ex == 0)) continue;
            bool clear = true;
            for (int k = 1; k < along && clear; ++k) clear = !solid(MapAt(g.px + kDx[d] * k, g.py + kDy[d] * k));
            if (!clear) continue;
            best = d;
            bestAlong = along;
        }
    });
    return best;
}

}  // namespace

std::string BotStuck(const Bot& bot) {
    if (bot.stuckFrames <= 600) return "";
    return bot.noPower ? "no power to dig and no gem within reach" : "no way to " + bot.goal;
}

unsigned BotControls(Bot& bot, const Game& g) {
    // Only from rest does a held direction start a step or a dig.
    if (g.ox != 0 || g.oy != 0) return 0;

    MarkDanger(g);
    const int want = NextBadge();
    Plan plan;
    if (want > 0) {
        bot.goal = "badge " + std::to_string(want);
        const int code = 50 + want;
        plan = PlanTo(g, [&](int x, int y) { return MapAt(x, y) == code; }, GotBadge[BadgeClaw] != 0);
    } else if (want < 0) {
        // The nearest badge not held: the others help on the way to the
        // Cornerstones (shots, protection, healing, speed).
        bot.goal = "a badge";
        plan = PlanTo(g, [&](int x, int y) { return IsBadgeTile(MapAt(x, y)); }, true);
    } else {
        bot.goal = "the exit";
        plan = PlanTo(g, [&](int x, int y) { return x == exitx && y == exity; }, true);
    }

    // Power for the dig ahead: when it does not cover a whole dirt cell, the
    // bot fetches the gems it can reach without digging until it has enough.
    const bool digNext = plan.found && solid(MapAt(plan.firstX, plan.firstY));
    if (digNext && g.power < 4 * DigCost()) bot.fetching = true;
    if (bot.fetching && g.power >= (GotBadge[BadgeStamina] ? 150 : 100) - kPowerShortOfCap) bot.fetching = false;
    if (bot.fetching) {
        Plan gem = PlanTo(g, [&](int x, int y) { return MapAt(x, y) == TileGem; }, false);
        if (gem.found) {
            bot.goal = "a gem";
            plan = gem;
        } else {
            bot.fetching = false;  // no gem within reach: dig with what is left
        }
    }
    // Out of power with dirt ahead and no gem to walk to: the game's rules
    // leave the box no way on.
    bot.noPower = digNext && g.power < DigCost() && !bot.fetching;
    if (bot.noPower) {
        ++bot.stuckFrames;
        return 0;
    }
    if (!plan.found || plan.firstDir < 0) {
        ++bot.stuckFrames;
        return 0;
    }
    bot.stuckFrames = 0;
    const int d = plan.firstDir;
    const unsigned dir = 1u << kDirControl[d];

    // Shots clear the way when a shot badge is held (Button 2 with the
    // direction; the box stands while Button 2 is held). A shot needs the
    // action lock free: a frame with nothing held frees it.
    const int aim = EnemyInLine(g);
    if ((GotBadge[BadgeWater] || GotBadge[BadgeFlame]) && g.power > 4 && bullets.Count() < 4 && aim >= 0)
        return bashed == 0 ? (1u << kDirControl[aim]) | (1u << CtlButton2) : 0;

    if (solid(MapAt(plan.firstX, plan.firstY))) {
        // Dig: strike with the direction held, then release for a frame,
        // which frees the action lock for the next hit.
        bot.digPhase ^= 1;
        return bot.digPhase ? dir : 0;
    }
    bot.digPhase = 0;
    return dir;
}
