#include "game/frame/cards.h"

#include <memory>
#include <string>

#include "framework/assets.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "framework/settings.h"
#include "framework/sfx.h"
#include "game/badges.h"
#include "game/frame/screenpos.h"
#include "game/soundeffects.h"
#include "game/state.h"
#include "platform/platform.h"
#include "world/lists.h"

namespace {

// A card's life is counted in title times: icon and title below one, the
// closing fall of the lines near three, the end past three.
constexpr float kTitleTime = 180.0f;

// Card sound: the sound of the card's own text slot b + 1 must be loaded;
// a flipped slot's alternate then sounds its own text slot's instead.
void CardSound(const lash& card) {
    const int own = SfxCardBase + static_cast<int>(card.b + 1.0f);
    if (own < 1 || own > 200 || sfx[own] == 0) return;
    PlaySFX(SfxCardBase + CardTextSlot(static_cast<int>(card.b), FlipBadge), 1, 1, 0);
}

// The badge icon zooming and fading over its tile (badge cards only; the
// drawing state is set for the day card too), then the title.
void DrawIconAndTitle(const lash& card, const std::string& title) {
    const float t = card.t;
    SetRot(0);
    SetCol(255, 255, 255, 1 - t / kTitleTime);
    Blend(BlendLight);
    SetSize(1 + t / kTitleTime);
    if (card.b < 16.0f) {
        // The corner in double precision, truncated: a float sum rounds to
        // the next whole pixel when the true value lies just below it.
        const double grow = 32 * (static_cast<double>(t) / kTitleTime);
        const int x = RoundedScreenXThen(card.x, -grow);
        const int y = RoundedScreenYThen(card.y, -grow);
        // Twice on the same pixels in light blending: double brightness.
        drawimg(BadgeIcons, x, y, static_cast<int>(card.b), 1);
        drawimg(BadgeIcons, x, y, static_cast<int>(card.b), 1);
    }
    Blend(BlendAlpha);
    SetCol(255, 255, 255, 1);
    SetSize(1);
    SetImageFont(Font[FontThird112]);
    int y = JScrh / 2 - 150;
    if (t < 30) y = static_cast<int>(y - (30.0 - t) * 32);
    if (t > kTitleTime - 30) y = static_cast<int>(y + (t - (kTitleTime - 30.0)) * 32);
    Text(JScrw / 2, y, title, 1, 1);
}

// Lines 1..6 of the description: odd lines come in from the right, even
// ones from the left, 20 pixels a frame, and each falls 20 pixels a frame
// once the card is past 540 - (50 - 3m). Player 1's button names stand in
// for "Button 1".."Button 4"; a line the description lacks is not drawn.
void DrawLines(const lash& card, const std::string& usage) {
    const double t = card.t;
    const double end = 3 * kTitleTime;
    const int keys[4] = {KeyV[CtlButton1], KeyV[CtlButton2], KeyV[CtlButton3], KeyV[CtlButton4]};
    SetImageFont(Font[FontThird32]);
    for (int m = 1; m <= 6; ++m) {
        int x = JScrw / 2;
        int y = JScrh - 260 + 40 * m;
        const int k = 50 - 3 * m;
        const int side = m % 2 == 0 ? -1 : 1;
        if (t < k) x = static_cast<int>(x + side * (k - t) * 20);
        if (t > end - k) y = static_cast<int>(y + (t - (end - k)) * 20);
        const std::string line = CardLine(usage, m, keys);
        if (line != "-+-") Text(x, y, line, 1, 1);
    }
}

// One card's turn, up to its expiry test.
void CardTurn(lash& card) {
    card.t = card.t + 1.0f;
    if (card.t == 30.0f) CardSound(card);
    const int slot = CardTextSlot(static_cast<int>(card.b), FlipBadge);
    const bool known = slot >= 0 && slot < 50;
    static const std::string none;
    if (card.t < kTitleTime) DrawIconAndTitle(card, known ? Title[slot] : none);
    DrawLines(card, known ? Usage[slot] : none);
}

}  // namespace

void CardStep(Game& g) {
    (void)g;
    splash.ForEach([](const std::shared_ptr<lash>& card) {
        sp = card;
        CardTurn(*card);
        if (card->t > 3 * kTitleTime) {
            ListRemove(splash, card.get());
            sp.reset();
        }
    });
}
