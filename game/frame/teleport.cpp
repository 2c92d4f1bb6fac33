#include "game/frame/teleport.h"

#include "framework/controls.h"
#include "framework/sfx.h"
#include "game/badgeslots.h"
#include "game/soundeffects.h"
#include "game/state.h"

namespace {

constexpr int TeleportPause = 360;  // action pause after a drop or a jump

// Button 3 held, the action pause free and the Teleportation badge (the
// alternate of the Protection slot) collected.
bool TeleportAsked() {
    return AnyPlayerKey(CtlButton3) && bashed == 0 && FlipBadge[BadgeTeleportation] == 1 &&
           GotBadge[BadgeTeleportation] == 1;
}

}  // namespace

void TeleportStep(Game& g) {
    // Drop: the marker takes the box's tile (the tile a move started from).
    if (TeleportAsked() && telex == -1) {
        telex = g.px;
        teley = g.py;
        bashed = TeleportPause;
        PlaySFX(SfxFireball, 2.0f, 1.0f, 0.0f);
        PlaySFX(SfxFireball, 2.0f, 1.0f, 0.0f);
    }
    // Jump, asked afresh: the drop above has set the pause, so one press
    // never does both.
    if (TeleportAsked() && telex > -1) {
        // The box lands at rest on the marker: a move under way is dropped,
        // else it would carry on past the marker into dirt or off the grid.
        // A marker always names a tile the box stood on; one that is not an
        // open inner cell is removed without moving the box.
        if (InInner(telex, teley) && !solid(MapAt(telex, teley))) {
            g.px = telex;
            g.py = teley;
            g.ox = 0;
            g.oy = 0;
        }
        telex = -1;
        teley = -1;
        bashed = TeleportPause;
        PlaySFX(SfxBadge, 2.0f, 1.0f, 0.0f);
    }
}
