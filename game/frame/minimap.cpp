/*
 * Keeps an image of the cave, one pixel per cell, and shows it as a minimap. Entering an unvisited
 * region zeroes its labels in pam and repaints the image, as does a request left in redomap. The
 * size step changes mapsize, from which the drawing derives its scale, its left edge and the
 * places of the dots.
 */
#include "game/frame/minimap.h"

#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "game/badgeslots.h"
#include "game/frame/box.h"
#include "game/state.h"
#include "platform/platform.h"
#include "world/cave.h"
#include "world/images.h"

namespace {

constexpr int kMapCells = 256;  // the image shows cells 0..255 of each axis
constexpr int kMapRest = 256;   // side of the minimap at rest
constexpr int kMapStep = 32;    // growth and shrinking per frame

bool OpenCell(int code) { return code == 0 || code > 20; }

bool Button4Held() {
    for (int player = 1; player <= PlayerCount; ++player)
        if (PlayKey(CtlButton4, player)) return true;
    return false;
}

}  // namespace

uint32_t MinimapColour(int x, int y) {
    const int i = CellIndex(x, y);
    const int code = map[i];
    if (!OpenCell(code)) return MapOtherARGB;
    // Tested before the visited label, so a badge shows even in a region not yet entered.
    if (code > 50 && code < 100 && GotBadge[BadgeVisibility] == 1) return MapBadgeARGB;
    return pam[i] == 0 ? MapVisitedARGB : MapOtherARGB;
}

void VisitedRegionStep(Game& g) {
    ResetDraw();
    // Read before the loop, which sets the box's own cell to 0 partway through.
    const int entered = pam[CellIndex(g.px, g.py)];
    // When entered is already 0, a requested rebuild changes no labels, only pixels.
    if (entered == 0 && redomap != 1) return;
    redomap = 0;
    uint8_t* pixels = LockImage(mapI, 0, true, true);
    for (int x = 0; x < kMapCells; ++x) {
        for (int y = 0; y < kMapCells; ++y) {
            const int i = CellIndex(x, y);
            if (OpenCell(map[i]) && pam[i] == entered) pam[i] = 0;
            // Without a lock the labels are still updated, while the image keeps its old pixels.
            if (pixels) WritePixelARGB(pixels, kMapCells, x, y, MinimapColour(x, y));
        }
    }
    if (pixels) UnlockImage(mapI, 0);
}

void MinimapSizeStep(Game& g) {
    (void)g;
    if (Button4Held()) {
        mapsize += kMapStep;
        if (mapsize > JScrh) mapsize = JScrh;
    }
    // A fresh reading: the button may have changed since the first.
    if (!Button4Held()) {
        mapsize -= kMapStep;
        if (mapsize < kMapRest) mapsize = kMapRest;
    }
    ResetDraw();
}

void DrawMinimap(Game& g) {
    ResetDraw();
    // At mapsize 512 the scale is 2, so cell (100, 50) lies 200 right of the left edge and 100
    // down.
    const float s = static_cast<float>(mapsize) / static_cast<float>(kMapCells);
    SetSize(s);
    SetCol(255, 255, 255, 0.4f);
    if (mapsize > kMapRest) SetCol(255, 255, 255, 1);
    const int left = JScrw - mapsize;
    drawimg(mapI, left, 0, 0, 1);
    const float l = static_cast<float>(left);

    // Every test of the blink phase reads the clock anew; a negative clock
    // gives a negative remainder, below every threshold.
    SetCol(0, 80, 255, 0.8f);
    if (MMillisecs() % 600 < 300) SetCol(0, 180, 255, 0.8f);
    DrawOval(l + static_cast<float>(g.px) * s - 1, static_cast<float>(g.py) * s - 1, 3, 3);

    SetCol(100, 180, 255, 1);
    // The last test passed sets the colour: a remainder of 150 passes both, 300 only the first,
    // 500 neither.
    if (MMillisecs() % 600 < 400) SetCol(255, 100, 180, 1);
    if (MMillisecs() % 600 < 200) SetCol(100, 255, 180, 1);
    if (ExitOpen()) DrawOval(l + static_cast<float>(exitx) * s - 3, static_cast<float>(exity) * s - 3, 7, 7);

    SetCol(255, 0, 0, 1);
    if (MMillisecs() % 600 < 400) SetCol(255, 180, 0, 1);
    if (MMillisecs() % 600 < 200) SetCol(255, 255, 0, 1);
    // A negative telex means that no marker is drawn, whatever the badge's state.
    if (GotBadge[BadgeTeleportation] == 1 && FlipBadge[BadgeTeleportation] == 1 && telex > -1)
        DrawOval(l + static_cast<float>(telex) * s - 3, static_cast<float>(teley) * s - 3, 7, 7);
}
