/*
 * Turns top-left positions into draws of centre-handled images and holds them to a budget per
 * category. DrawCount rises with each counted draw and starts over in CLS3d, while DrawMax stays
 * until an engine test or ResetDrawBudgets replaces it. The image helpers work at the platform's
 * current scale, so SetSize comes before the draw it is meant for.
 */
#include "framework/draw.h"

#include <algorithm>
#include <iterator>

#include "framework/settings.h"
#include "framework/textutil.h"
#include "platform/platform.h"


// SkipDraw flips at the end of every frame routine, so slow-system mode draws every second frame.
static bool Skipped() { return Options[OptSlowSystem] == 1 && SkipDraw == 1; }
static bool ValidCategory(int c) { return c >= 0 && c < 20; }

int Text(int x, int y, const std::string& text, int alignX, int alignY) {
    if (alignX == 1) x -= TextWidth(text) / 2;
    if (alignX == 2) x -= TextWidth(text);
    if (alignY == 1) y -= TextHeight(text) / 2;
    if (alignY == 2) y -= TextHeight(text);
    DrawText(text, (float)x, (float)y);
    return 0;
}

std::string FitText(const std::string& text, int width) {
    if (TextWidth(text) <= width) return text;
    const std::string dots = "...";
    std::string cut = text;
    while (!cut.empty() && TextWidth(cut + dots) > width) cut.pop_back();
    // An empty cut gives "..." when the dots alone fit the width, and an empty string when even
    // they are too wide.
    return cut.empty() && TextWidth(dots) > width ? std::string() : cut + dots;
}

int SetSize(float sx) {
    SetScale(sx, sx);
    return 0;
}

int SetSize(float sx, float sy) {
    SetScale(sx, sy);
    return 0;
}

int SetRot(float degrees) {
    SetRotation(degrees);
    return 0;
}

int ResetDraw() {
    SetRotation(0);
    SetScale(1, 1);
    SetColor(255, 255, 255);
    SetAlpha(1);
    Blend(BlendAlpha);
    return 0;
}

int Blend(int mode) {
    switch (mode) {
        case BlendSolid: SetBlend(SOLIDBLEND); break;
        case BlendAlpha: SetBlend(ALPHABLEND); break;
        case BlendShade: SetBlend(SHADEBLEND); break;
        case BlendLight: SetBlend(LIGHTBLEND); break;
        default: break;
    }
    return 0;
}

int SetCol(float r, float g, float b) {
    // Clamping comes before the cast: 300 becomes 255, -5 becomes 0 and 50.5 becomes 50. Alpha
    // stays as it was.
    SetColor((int)LimitF(r, 0, 255), (int)LimitF(g, 0, 255), (int)LimitF(b, 0, 255));
    return 0;
}

int SetCol(float r, float g, float b, float alpha) {
    SetCol(r, g, b);
    SetAlpha(LimitF(alpha, 0, 1));
    return 0;
}

// The handle sits at the frame's centre: half a scaled frame right of and
// below the top-left corner.
static void DrawAtCorner(int image, int x, int y, int frame, float sx, float sy) {
    // At x 100, a frame 64 wide at scale 1.5 has its centre at 100 + 64 * 0.75 = 148.
    float px = (float)x + (float)ImageWidth(image) * (sx / 2);
    float py = (float)y + (float)ImageHeight(image) * (sy / 2);
    DrawImage(image, px, py, frame);
}

// The category is checked here before callers use it as an index into DrawCount, and image 0 is
// turned away before ImageFrames is asked about it.
static bool Drawable(int image, int frame, int category) {
    return image != 0 && ValidCategory(category) && frame >= 0 && frame < ImageFrames(image);
}

int drawimg(int image, int x, int y, int frame, int category) {
    if (Skipped() || !Drawable(image, frame, category)) return 0;
    if (DrawCount[category] >= DrawMax[category]) return 0;
    ++DrawCount[category];
    float sx, sy;
    GetScale(sx, sy);
    DrawAtCorner(image, x, y, frame, sx, sy);
    return 0;
}

int drawimgKept(int image, int x, int y, int frame, int category) {
    if (Skipped() || !Drawable(image, frame, category)) return 0;
    // The count may pass DrawMax here, so drawimg has to test with >= rather than for equality.
    ++DrawCount[category];
    float sx, sy;
    GetScale(sx, sy);
    DrawAtCorner(image, x, y, frame, sx, sy);
    return 0;
}

int GlowImg(int image, int x, int y, int frame, int glow, float glowScale, float glowAlpha) {
    if (Skipped()) return 0;
    if (image == 0) return 0;
    float sx, sy;
    GetScale(sx, sy);
    float a = GetAlpha();
    int b = GetBlend();
    if (DrawCount[1] < DrawMax[1]) {
        ++DrawCount[1];
        DrawAtCorner(image, x, y, frame, sx, sy);
    }
    SetScale(sx * glowScale, sy * glowScale);
    SetAlpha(a * glowAlpha);
    Blend(BlendLight);
    if (DrawCount[2] < DrawMax[2]) {
        ++DrawCount[2];
        // Same centre as the main copy: the position comes from the main
        // image's size at the saved scale.
        float px = (float)x + (float)ImageWidth(image) * (sx / 2);
        float py = (float)y + (float)ImageHeight(image) * (sy / 2);
        DrawImage(glow != 0 ? glow : image, px, py, frame);
    }
    SetScale(sx, sy);
    SetAlpha(a);
    // b came from GetBlend and is in the platform's numbering, so it goes back through SetBlend;
    // Blend would read it as a DrawBlend value.
    SetBlend(b);
    return 0;
}

int GlowImage(int image, int x, int y, int frame, int glow, float glowScale, float glowAlpha) {
    return GlowImg(image, x, y, frame, glow, glowScale, glowAlpha);
}

int CLS3d(int flag) {
    if (flag == 1) Cls();
    for (int i = 1; i <= 10; ++i) DrawCount[i] = 0;
    return 0;
}

void ResetDrawBudgets() {
    // Category 3 is left at 0, so drawimg draws no particles until AimFor has set their budget.
    std::fill(std::begin(DrawMax), std::end(DrawMax), 0);
    std::fill(std::begin(DrawCount), std::end(DrawCount), 0);
    DrawMax[1] = kStartBudget;
    DrawMax[2] = kStartBudget;
}
