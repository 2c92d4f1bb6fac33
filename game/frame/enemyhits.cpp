/*
 * Settles what happens when an enemy meets the box or a shot. The enemy step finds the screen
 * point first, and only for an enemy on screen tests the touch and then the shots. Nothing here
 * takes the enemy off its list: the caller does that after a touch or when its hit points run out.
 */
#include "game/frame/enemyhits.h"

#include <memory>

#include "framework/display.h"
#include "framework/sfx.h"
#include "game/badgeslots.h"
#include "game/frame/particles.h"
#include "game/frame/screenpos.h"
#include "game/soundeffects.h"
#include "game/state.h"
#include "platform/list.h"
#include "platform/platform.h"
#include "scores/popups.h"
#include "world/images.h"

namespace {

bool HoldsProtection() { return GotBadge[BadgeProtection] == 1 && FlipBadge[BadgeProtection] == 0; }
bool HoldsCombo() { return GotBadge[BadgeCombo] == 1 && FlipBadge[BadgeCombo] == 0; }

}  // namespace

EnemyPoint EnemyScreenPoint(const die& e) {
    return {RoundedScreenX(e.x * 64 + e.ox + 8), RoundedScreenY(e.y * 64 + e.oy + 8)};
}

bool EnemyOnScreen(EnemyPoint p) {
    return p.x > -64 && p.x < JScrw + 64 && p.y > -64 && p.y < JScrh + 64;
}

// With protection 5 hit points cost 2 health; 1 would halve to 0, so it is raised to 1.
int TouchDamage(int hp) {
    const int damage = hp / (HoldsProtection() ? 2 : 1);
    return damage < 1 ? 1 : damage;
}

bool TouchesBox(const Game& g, const die& e, EnemyPoint p) {
    // The same fallback to picture 0 and the same 1.5 scale as in the drawing, so the shape tested
    // is the one seen.
    const int t = e.t >= 0 && e.t < 10 ? e.t : 0;
    const int bx = RoundedScreenX(g.px * 64 + g.ox);
    const int by = RoundedScreenY(g.py * 64 + g.oy);
    return ImagesCollide2(badi[t], static_cast<float>(p.x), static_cast<float>(p.y), 0, 0, 1.5f, 1.5f, box,
                          static_cast<float>(bx), static_cast<float>(by), 0, 0, 1, 1) != 0;
}

void TouchBox(Game& g, const die& e) {
    g.health -= TouchDamage(e.hp);
    if (g.health < 0) g.health = 0;
    PlaySFX(SfxEnemyTouch, 1, 1, 0);
    EnemyBurst(e, 8);
}

// Three hits running on one kind pay 5, 10, 15; another kind starts again at 5.
int ComboHit(int kind) {
    if (combo == kind) ++combocount;
    if (combo != kind) {
        combocount = 1;
        combo = kind;
    }
    return combocount * 5;
}

// Each shot in reach is used up, even once the hit points are at or below 0.
void ShotHits(die& e, int damage) {
    const int cx = e.x * 64 + e.ox + 32;
    const int cy = e.y * 64 + e.oy + 32;
    bullets.ForEach([&](const std::shared_ptr<let>& shot) {
        bul = shot;
        if (Abs(cx - shot->x) >= 32 || Abs(cy - shot->y) >= 32) return;
        const int sx = RoundedScreenX(shot->x);
        if (HoldsCombo()) {
            const int points = ComboHit(e.t);
            Gimme(points, sx, RoundedScreenYThen(shot->y, -30), 80, 255, 255);
        }
        EnemyBurst(e, 8);
        e.hp -= damage;
        Gimme(damage * e.t * 5, sx, RoundedScreenY(shot->y), 255, 255, 0);
        PlaySFX(SfxShotHit, 1, 1, 0);
        ListRemove(bullets, shot.get());
        bul.reset();
    });
}
