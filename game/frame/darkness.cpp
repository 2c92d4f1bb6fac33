#include "game/frame/darkness.h"

#include "framework/display.h"
#include "framework/draw.h"
#include "game/badgeslots.h"
#include "game/state.h"
#include "world/images.h"

namespace {
constexpr float kDarkScale = 3.2f;
constexpr double kDarkHalf = 819.2;  // 256 image pixels at scale 3.2
}  // namespace

// At a width of 1024, 512 - 819.2 = -307.2 becomes -307.
int DarknessLeft() { return static_cast<int>(JScrw / 2 - kDarkHalf); }
int DarknessTop() { return static_cast<int>(JScrh / 2 - kDarkHalf); }

void DrawDarkness(Game& g) {
    (void)g;
    ResetDraw();
    SetSize(kDarkScale);
    // The test follows the reset and the scale, so both take effect even when nothing is drawn.
    if (IsDark != 2) return;
    drawimg(GotBadge[BadgeVisibility] == 0 ? dark : notasdark, DarknessLeft(), DarknessTop(), 0, 1);
}
