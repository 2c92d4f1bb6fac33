#include "game/frame/pulse.h"

#include <memory>

#include "framework/controls.h"
#include "framework/draw.h"
#include "framework/sfx.h"
#include "game/badgeslots.h"
#include "game/frame/particles.h"
#include "game/frame/screenpos.h"
#include "game/soundeffects.h"
#include "game/state.h"
#include "platform/platform.h"
#include "scores/popups.h"

namespace {

constexpr int PulseCost = 40;         // power needed and spent
constexpr int PulsePause = 200;       // action pause after a start
constexpr int PulseStart = 1024;      // radius at a start
constexpr int PulseShrink = 16;       // radius lost per frame of the ring
constexpr int PulsePeak = 16;         // radius reached in the peak frame
constexpr int PulseReach = 1024;      // pixels between the two tiles' corners
constexpr int StrikeDamage = 12;
constexpr int StrikePoints = 25;
constexpr float StrikeBurstSpeed = 6;

// A tile lies within reach when its corner is less than PulseReach pixels
// from the corner of the box's tile (move offsets ignored), compared in
// exact integers: at most 2 * (256 * 64)^2 = 2^29, no overflow.
bool InPulseReach(const Game& g, int x, int y) {
    const int dx = x * 64 - g.px * 64;
    const int dy = g.py * 64 - y * 64;
    return dx * dx + dy * dy < PulseReach * PulseReach;
}

// Every enemy within reach loses hit points, bursts and pays; the enemy
// step of this frame removes those left without hit points.
void DestructivePulse(const Game& g) {
    baddies.ForEach([&](const std::shared_ptr<die>& e) {
        bad = e;
        if (!InPulseReach(g, bad->x, bad->y)) return;
        bad->hp -= StrikeDamage;
        EnemyBurst(*bad, StrikeBurstSpeed);
        // The popup sits on the screen position of the enemy's corner.
        Gimme(StrikePoints, RoundedScreenX(bad->x * 64 + bad->ox), RoundedScreenY(bad->y * 64 + bad->oy), 50, 255,
              255);
    });
}

// Every gem of a visited region within reach leaves its cell as an
// attracted gem, starting where the tile drawing showed it.
void GemPull(const Game& g) {
    for (int x = 0; x <= CaveLast; ++x) {
        for (int y = 0; y <= CaveLast; ++y) {
            const int i = CellIndex(x, y);
            if (map[i] != TileGem || pam[i] != 0 || !InPulseReach(g, x, y)) continue;
            map[i] = TileEmpty;
            su = std::make_shared<ck>();
            su->x = FloatScreenX(x * 64 + 16);
            su->y = FloatScreenY(y * 64 + 16);
            ListAddLast(sucks, su);
        }
    }
}

}  // namespace

void PulseStep(Game& g) {
    // Start, also while a ring still runs (its peak is then lost).
    if (AnyPlayerKey(CtlButton1) && AnyPlayerKey(CtlButton2) && bashed == 0 &&
        g.power >= PulseCost && GotBadge[BadgeAttraction] == 1) {
        bashed = PulsePause;
        g.power -= PulseCost;
        PlaySFX(SfxPulseStart, 1.0f, 1.0f, 0.0f);
        g.pulse = PulseStart;
    }
    if (g.pulse > 0) {
        // The ring, centred on the box as drawn, outside the draw budgets.
        SetRot(0);
        SetCol(180, 180, 255, 0.6f);
        SetSize(static_cast<float>(PulseStart - g.pulse) / 128.0f);
        DrawImage(circle, FloatScreenX(g.px * 64 + g.ox + 32), FloatScreenY(g.py * 64 + g.oy + 32), 0);
        g.pulse -= PulseShrink;
        if (g.pulse == PulsePeak) {
            if (GotBadge[BadgeDestruction] != 0 && FlipBadge[BadgeDestruction] == 1) DestructivePulse(g);
            PlaySFX(SfxPulsePeak, 1.0f, 1.0f, 0.0f);
            GemPull(g);
        }
    }
    ResetDraw();
}
