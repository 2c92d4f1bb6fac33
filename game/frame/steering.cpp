/*
 * Turns held direction controls into dig hits and moves. ActionPause ages the shared pause and
 * picks the dig pause; SteerAndDig offers each player's directions to SideBlock, which digs or
 * starts a move by setting a pixel offset, leaving px and py alone.
 */
#include "game/frame/steering.h"

#include "framework/controls.h"
#include "framework/sfx.h"
#include "game/badgeslots.h"
#include "game/soundeffects.h"
#include "game/state.h"
#include "platform/platform.h"
#include "world/cave.h"
#include "world/images.h"

const BoxSide BoxSides[4] = {
    {CtlUp, 0, -1, &Game::freeup, &Game::oy, -1},
    {CtlDown, 0, 1, &Game::freedown, &Game::oy, 1},
    {CtlLeft, -1, 0, &Game::freeleft, &Game::ox, -1},
    {CtlRight, 1, 0, &Game::freeright, &Game::ox, 1},
};

namespace {

constexpr int kStepPause = 150;     // a step start sets the action pause to this
constexpr int kDugOut = 401;        // the code of a cell whose fourth hit empties it

// The controls that keep the action pause, in the order they are polled.
constexpr int kPauseControls[] = {CtlUp, CtlDown, CtlLeft, CtlRight, CtlButton1, CtlButton3};

int PlayerHoldsAny(int player) {
    for (int c : kPauseControls)
        if (PlayKey(c, player) != 0) return 1;
    return 0;
}

void DigHit(Game& g, int x, int y) {
    g.power -= g.digcost;
    bashed = g.digpause;
    const int code = MapAt(x, y) + TileDigStep;
    SetMap(x, y, code);
    const float rate = static_cast<float>(Rnd(0.75, 1.25));
    // Dirt of code 1 with a dig step of 100 runs 101, 201, 301, 401, so the division picks four
    // consecutive sounds.
    PlaySFX(SfxDigHit1 - 1 + code / TileDigStep, rate, 1.0f, 0.0f);
    if (code == kDugOut) {
        SetMap(x, y, TileEmpty);
        redomap = 1;
    }
}

void SideBlock(Game& g, const BoxSide& s, int player) {
    if (PlayKey(s.control, player) == 0) return;
    // A started step leaves an offset, which turns away later sides and players in this pass.
    if (g.oy != 0 || g.ox != 0) return;
    const int x = g.px + s.dx, y = g.py + s.dy;
    if (IsDiggable(MapAt(x, y)) && bashed == 0 && g.clawheld == 1 && g.power >= g.digcost) DigHit(g, x, y);
    // The pause holds back digs, not steps. The flag is not refreshed after a dig, so a cell just
    // emptied is not entered in this pass.
    if (g.*s.free != 0) {
        g.*s.offset = s.sign * g.step;
        bashed = kStepPause;
    }
}

}  // namespace

void ActionPause(Game& g) {
    int held = 0;
    for (int p = 1; p <= PlayerCount; ++p)
        if (PlayerHoldsAny(p)) held = 1;  // every player is polled
    if (held == 0) bashed = 0;
    // With a control held, a pause of 15 reaches 0 on the fifteenth call.
    if (bashed > 0) --bashed;
    g.digpause = GotBadge[BadgeVerocity] != 0 ? 6 : 15;
}

void SteerAndDig(Game& g) {
    if (AnyPlayerKey(CtlButton2)) return;
    for (int p = 1; p <= PlayerCount; ++p)
        for (const BoxSide& s : BoxSides) SideBlock(g, s, p);
}
