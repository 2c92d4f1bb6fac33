#include "game/frame/hud.h"

#include <cstdint>

#include "framework/assets.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "framework/frame.h"
#include "platform/platform.h"
#include "scores/result.h"
#include "world/images.h"

namespace {

// The bright half of the low-value blink: the clock reading's remainder by
// 500, truncated toward zero, is below 250 (always, for a negative reading).
bool BlinkBright(int clock) { return clock % 500 < 250; }

// A gauge figure's colour by its value; the clock is read only below 25.
void WarningColour(int value) {
    SetCol(80, 255, 80, 1);
    if (value < 50) SetCol(255, 180, 80, 1);
    if (value < 25) {
        SetCol(255, 80, 80, 1);
        if (BlinkBright(MMillisecs())) SetCol(255, 255, 100, 1);
    }
}

}  // namespace

std::string ScoreLine(int score) {
    return Right("0000000000" + Str(static_cast<int64_t>(static_cast<uint32_t>(score))), 10);
}

void DrawHud(Game& g) {
    ResetDraw();
    SetImageFont(Font[FontThird32]);
    SetCol(255, 255, 255, 1);
    drawimg(box, -10, -10, 2, 1);
    WarningColour(g.health);
    Text(50, 0, Str(g.health), 0, 0);
    SetCol(255, 255, 255, 1);
    drawimg(box, -10, 40, 3, 1);
    WarningColour(g.power);
    Text(50, 50, Str(g.power), 0, 0);
    SetCol(80, 255, 80, 1);
    Text(JScrw / 2, 20, ScoreLine(score), 1, 1);
}
