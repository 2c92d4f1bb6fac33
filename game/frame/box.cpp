#include "game/frame/box.h"

#include "framework/draw.h"
#include "game/badgeslots.h"
#include "game/frame/screenpos.h"
#include "game/state.h"
#include "platform/platform.h"
#include "world/images.h"

namespace {
constexpr int kExitFrames = 15;  // showing frames between two draws of the exit's picture
}  // namespace

bool ExitOpen() {
    return GotBadge[BadgeCornerTopLeft] != 0 && GotBadge[BadgeCornerTopRight] != 0 &&
           GotBadge[BadgeCornerBottomLeft] != 0 && GotBadge[BadgeCornerBottomRight] != 0;
}

void DrawBoxAndExit(Game& g) {
    ResetDraw();
    drawimgKept(box, ScreenX(g.px * 64 + g.ox), ScreenY(g.py * 64 + g.oy), 0, 1);
    if (ExitOpen()) {
        // exits and exitt carry over from game to game: the first exit of a
        // run shows frame 0 until its first draw.
        if (++exitt == kExitFrames) {
            exits = Rand(4, 15);
            exitt = 0;
        }
        drawimgKept(box, ScreenX(exitx * 64), ScreenY(exity * 64), exits, 1);
    }
}

void DrawWornBadges(Game& g) {
    int slot = 0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            ++slot;
            if (GotBadge[slot] != 1) continue;
            drawimgKept(boxO, ScreenX(g.px * 64 + g.ox + column * 16), ScreenY(g.py * 64 + g.oy + row * 16),
                        slot - 1, 1);
        }
    }
}
