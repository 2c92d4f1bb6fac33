#include "game/frame/attracted.h"

#include <cmath>
#include <memory>

#include "framework/draw.h"
#include "framework/sfx.h"
#include "game/frame/particles.h"
#include "game/frame/screenpos.h"
#include "game/soundeffects.h"
#include "game/state.h"
#include "scores/popups.h"

namespace {

constexpr double GemEasing = 24;   // a gem closes 1/24 of the way a frame
constexpr double GemCatch = 16;    // caught within this on both axes
constexpr int GemPoints = 10;
constexpr int GemHealth = 1;
constexpr int GemPower = 5;
constexpr float GemSparkSpeed = 4;

}  // namespace

void AttractedGemStep(Game& g) {
    ResetDraw();
    // The centre of the box's tile on screen (a move's offset is not added).
    const double tx = RealScreenX(g.px * 64 + 32);
    const double ty = RealScreenY(g.py * 64 + 32);
    sucks.ForEach([&](const std::shared_ptr<ck>& record) {
        su = record;
        drawimg(gem, static_cast<int>(su->x), static_cast<int>(su->y), 0, 1);
        su->x = static_cast<float>(su->x - (su->x - tx) / GemEasing);
        su->y = static_cast<float>(su->y - (su->y - ty) / GemEasing);
        if (std::fabs(su->x - tx) >= GemCatch || std::fabs(su->y - ty) >= GemCatch) return;
        // Caught: its reward goes above the caps until the next frame's cut.
        Gimme(GemPoints, static_cast<int>(su->x), static_cast<int>(su->y), 255, 255, 0);
        g.health += GemHealth;
        g.power += GemPower;
        PlaySFX(SfxGem, 1.0f, 1.0f, 0.0f);
        ListRemove(sucks, su.get());
        su.reset();
        BoxBurst(g, GemSparkSpeed);
    });
}
