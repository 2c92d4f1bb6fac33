#include "game/frame/shots.h"

#include <memory>

#include "framework/controls.h"
#include "framework/draw.h"
#include "framework/sfx.h"
#include "game/badgeslots.h"
#include "game/frame/screenpos.h"
#include "game/soundeffects.h"
#include "game/state.h"
#include "platform/platform.h"

namespace {

// The four launches of a player, tried in this order; the velocity is the
// direction times the shot speed.
struct Launch {
    int control;
    int dx, dy;
};
constexpr Launch kLaunches[] = {
    {CtlUp, 0, -1}, {CtlDown, 0, 1}, {CtlLeft, -1, 0}, {CtlRight, 1, 0}};

constexpr int ShotPause = 60;     // action pause after a launch
constexpr int ShotAgeLimit = 600; // a shot older than this ends

}  // namespace

void ShotFiringStep(Game& g) {
    if (!AnyPlayerKey(CtlButton2)) return;
    if (GotBadge[BadgeWater] == 0 && GotBadge[BadgeFlame] == 0) return;
    // Water shot, or the larger, faster fireball while Flame is held.
    int effect = SfxWaterShot, speed = 6;
    if (GotBadge[BadgeFlame] == 1) {
        speed = 12;
        effect = SfxFireball;
    }
    // Every direction of every player is read; the first launch sets the
    // action pause, so at most one shot leaves a frame.
    for (int p = 1; p <= PlayerCount; ++p) {
        for (const Launch& l : kLaunches) {
            if (PlayKey(l.control, p) == 0 || g.power <= 0 || bashed != 0) continue;
            --g.power;
            bashed = ShotPause;
            bul = std::make_shared<let>();
            PlaySFX(effect, 1.0f, 1.0f, 0.0f);
            // From the centre of the box's tile, whatever its move offset.
            bul->x = g.px * 64 + 32;
            bul->y = g.py * 64 + 32;
            bul->gx = l.dx * speed;
            bul->gy = l.dy * speed;
            ListAddLast(bullets, bul);
        }
    }
}

void ShotFlightStep(Game& g) {
    (void)g;
    bullets.ForEach([](const std::shared_ptr<let>& shot) {
        bul = shot;
        bool kill = false;
        bul->rot += 6;
        bul->x += bul->gx;
        bul->y += bul->gy;
        // Dirt of an inner cell stops it; rock, the border and beyond do not.
        const int col = bul->x / 64, row = bul->y / 64;
        if (InInner(col, row) && IsDiggable(MapAt(col, row))) kill = true;

        // The look follows the Flame badge held now, not the shot's kind.
        const bool fire = GotBadge[BadgeFlame] == 1;
        SetSize(fire ? 1.5f : 1.0f);
        SetRot(static_cast<float>(bul->rot));
        float alpha = 1.0f;
        if (bul->span > 550) alpha = 0.5f;
        if (bul->span > 575) alpha = 0.2f;
        const float green = static_cast<float>(50 * Rand(1, 5));
        if (fire)
            SetCol(255, green, 50, alpha);
        else
            SetCol(50, green, 255, alpha);
        const int half = fire ? 24 : 16;  // half the image at its scale
        GlowImg(fire ? flame : water, ScreenX(bul->x - half), ScreenY(bul->y - half), 0, flame, 1.5f, 0.4f);

        ++bul->span;
        if (bul->span > ShotAgeLimit) kill = true;
        if (kill) {
            ListRemove(bullets, bul.get());
            bul.reset();
        }
    });
}
