// Drawing helpers: colour, scale, rotation, blend, aligned text, images by
// their top-left corner counted against per-frame draw budgets.
#pragma once

#include <string>

#include "framework/display.h"  // DisplayOpening
#include "framework/frame.h"    // FrameValues

// Draw budgets (one per opening) and counts (one per frame) by category:
// 1 main sprites, 2 glow, 3 particles.
extern int (&DrawMax)[20];
extern int (&DrawCount)[20];
// Toggled by every frame routine; in slow-system mode a frame drawn while
// it is 1 is skipped (images not drawn, no flip).
extern int& SkipDraw;
// Budgets and counts as at program start: generous main and glow budgets
// (until the engine test sets them at the first opening), the rest 0.
void ResetDrawBudgets();

// Text at (x, y); alignment per axis: 0 left/top, 1 centred, 2 right/bottom.
int Text(int x, int y, const std::string& text, int alignX = 0, int alignY = 0);
// A text a player typed (a name), cut to `width` units in the current font
// at scale 1; a cut text ends in "..." within the width.
std::string FitText(const std::string& text, int width);
int SetSize(float sx);
int SetSize(float sx, float sy);
int SetRot(float degrees);
// Rotation 0, scale 1, white, alpha 1, alpha blending; the font stays.
int ResetDraw();
// The framework's blend modes, as Blend takes them. They are not the
// platform's BlendModes (SetBlend): Blend maps each onto one of those.
enum DrawBlend : int {
    BlendSolid = 0,  // replaces what lies beneath (SOLIDBLEND)
    BlendAlpha = 1,  // over what lies beneath, weighted by alpha (ALPHABLEND)
    BlendShade = 2,  // multiplies what lies beneath (SHADEBLEND)
    BlendLight = 3,  // added to what lies beneath, weighted by alpha (LIGHTBLEND)
};
// Selects a DrawBlend mode; other values change nothing.
int Blend(int mode);
// Colour clamped to 0..255 (truncated), alpha clamped to 0..1.
int SetCol(float r, float g, float b);
int SetCol(float r, float g, float b, float alpha);
// One frame with its top-left corner at (x, y), within the category's budget.
// A frame number outside the image's frames draws and counts nothing.
int drawimg(int image, int x, int y, int frame, int category);
// drawimg for what the player steers (the box, the exit, the worn badges):
// drawn and counted even when the category's budget is spent, so a busy
// frame never hides them; a frame that slow-system mode skips still skips.
int drawimgKept(int image, int x, int y, int frame, int category);
// drawimg in category 1, then a glow copy (glow image, or the image itself
// when 0) at the same centre, scaled and faded by the glow factors, in
// additive blending and category 2. Leaves scale, alpha and blend as found.
int GlowImg(int image, int x, int y, int frame, int glow, float glowScale, float glowAlpha);
int GlowImage(int image, int x, int y, int frame, int glow, float glowScale, float glowAlpha);
// Clears the screen when flag is 1 and starts the frame's draw counts.
int CLS3d(int flag);
