#include "game/frame/pickup.h"

#include <memory>

#include "framework/draw.h"
#include "framework/sfx.h"
#include "game/frame/particles.h"
#include "game/frame/screenpos.h"
#include "game/soundeffects.h"
#include "game/state.h"
#include "scores/popups.h"
#include "world/cave.h"
#include "world/images.h"
#include "world/lists.h"

namespace {

constexpr int kGemPoints = 5;
constexpr float kClosingAge = 490.0f;  // a card's age as its closing phase starts

// 5 points over the centre of the box; 3 power and 1 health, each only
// below its cap; a burst of 8 sparks, fast after a gain and slow after
// none; the cell empties.
void GemPickUp(Game& g) {
    if (MapAt(g.px, g.py) != TileGem) return;
    const int cx = RoundedScreenXThen(g.px * 64 + g.ox, 32);
    const int cy = RoundedScreenYThen(g.py * 64 + g.oy, 32);
    Gimme(kGemPoints, cx, cy, 255, 255, 0);
    int sound = SfxGem;
    if (g.power < g.powermax) {
        g.power += 3;
        sound = SfxGemGain;
    }
    if (g.health < g.healthmax) {
        g.health += 1;
        sound = SfxGemGain;
    }
    BoxBurst(g, sound == SfxGemGain ? 4.0f : 1.0f);
    PlaySFX(sound, 1, 1, 0);
    SetMap(g.px, g.py, TileEmpty);
}

// Codes 51..99: the slot is held, the minimap is rebuilt next frame, every
// card showing starts closing and the badge's card is appended.
void BadgePickUp(Game& g) {
    const int code = MapAt(g.px, g.py);
    if (!IsBadgeTile(code)) return;
    GotBadge[code - TileBadge1 + 1] = 1;
    redomap = 1;
    splash.ForEach([](const std::shared_ptr<lash>& card) { card->t = kClosingAge; });
    sp = std::make_shared<lash>();
    sp->x = g.px * 64;
    sp->y = g.py * 64;
    sp->t = 1.0f;
    sp->b = static_cast<float>(code - TileBadge1);
    ListAddLast(splash, sp);
    PlaySFX(SfxBadge, 1, 1, 0);
    SetMap(g.px, g.py, TileEmpty);
}

}  // namespace

void PickUpStep(Game& g) {
    ResetDraw();
    GemPickUp(g);
    BadgePickUp(g);
}
