#include "main/backdrop.h"

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "main/credits.h"
#include "main/scorepanel.h"
#include "platform/platform.h"

namespace {

// The stripes never change: drawn once after each opening of the display,
// then shown from their picture as one quad.
int stripesImage = 0;
int stripesOpening = 0;

bool ShowKeptStripes() {
    if (!stripesImage || stripesOpening != GraphicsOpenings() || ImageWidth(stripesImage) <= 0) return false;
    ResetDraw();
    SetBlend(SOLIDBLEND);
    SetScale(static_cast<float>(JScrw) / static_cast<float>(ImageWidth(stripesImage)),
             static_cast<float>(JScrh) / static_cast<float>(ImageHeight(stripesImage)));
    DrawImage(stripesImage, 0, 0, 0);
    ResetDraw();
    return true;
}

void KeepStripes() {
    // After the platform was reset (tests) the handle may name another image.
    if (ImageFlagsOf(stripesImage) & SCREENIMAGE) FreeImage(stripesImage);
    stripesImage = GrabScreenImage();
    stripesOpening = GraphicsOpenings();
}

}  // namespace

void DrawTitleBackdrop() {
    CLS3d(1);
    if (ShowKeptStripes()) return;
    ResetDraw();
    float blue = 50;
    SetRot(-45);
    // The stripes are opaque: drawn without blending, the same pixels cost
    // the software rasteriser less.
    Blend(BlendSolid);
    const int bound = JScrh;
    for (int stripe = 0; stripe <= bound; stripe += 10) {
        blue += 0.5f;
        SetCol(0, 0, blue);
        DrawRect(-100, static_cast<float>(stripe * 3), static_cast<float>(JScrw + 1800), 30);
    }
    ResetDraw();
    KeepStripes();
}

void CreditsPanelSize(int realWidth, int& width, int& step) {
    if (realWidth >= 900) {
        width = 320;
        step = 10;
    } else {
        width = 416;
        step = 13;
    }
}

void DrawCreditsPanel(int slide) {
    int width = 0, step = 0;
    CreditsPanelSize(MyScrw, width, step);
    const int offset = width - slide * step;
    SetCol(0, 0, 0, 0.6f);
    DrawRect(static_cast<float>(10 - offset), static_cast<float>(JScrh - 430),
             static_cast<float>(width), 422);
    SetCol(255, 255, 255, 1);
    // The frame routine leaves Font[FontMain16] selected; selecting it here keeps the
    // panel right even after a loop that ended on another font.
    SetImageFont(Font[FontMain16]);
    int bound = credits;
    if (bound > 99) bound = 99;  // Credit has slots 0..99
    for (int n = 1; n <= bound; ++n) {
        Text(width / 2 + 5 - offset, JScrh - 428 + (n - 1) * 20, Credit[n], 1, 0);
    }
}

// The debug overlay's frame rate stands where the hint does; the hint
// waits while the overlay shows.
void DrawSettingsHint() {
    if (DebugMode == 1) return;
    Text(4, 4, "Hit [Tab] for settings", 0, 0);
}

void DrawScorePanel(int slide) {
    ScorePanel(slide * 10);
}
