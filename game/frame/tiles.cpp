#include "game/frame/tiles.h"

#include "framework/assets.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "game/frame/screenpos.h"
#include "game/state.h"
#include "world/cave.h"
#include "world/images.h"

int TileRotation(int x, int y) { return ((x + y) % 4) * 90; }
int TileFrame(int x, int y) { return (3 * (x + y) + 7 * y + x) % 64; }

namespace {

constexpr int kMargin = 140;  // cells this far off the screen are still drawn

void SetLevelColour(int divisor) {
    SetCol(static_cast<float>(levelred / divisor), static_cast<float>(levelgreen / divisor),
           static_cast<float>(levelblue / divisor), 1);
}

// The layers of one visible cell, in the order they lie on top of each other.
void DrawCell(const Game& g, int x, int y, int sx, int sy) {
    const int code = map[CellIndex(x, y)];
    const int frame = TileFrame(x, y);
    SetRot(static_cast<float>(TileRotation(x, y)));
    SetCol(static_cast<float>(g.tintr / 2), static_cast<float>(g.tintg / 2), static_cast<float>(g.tintb / 2), 1);
    // The floor under gems, badges and dug dirt, in the backdrop tint.
    if (code > 20) drawimg(Gritty, sx, sy, frame, 1);
    if (code == 1 || code == 101 || code == 201 || code == 301) SetLevelColour(1);
    if (code == 2) SetLevelColour(4);  // rock: a quarter of the level colour
    if (code == 21) {
        SetCol(255, 255, 255, 1);
        drawimg(gem, sx + 16, sy + 16, 0, 1);
    }
    // Floor, dirt and rock; then the dirt that one, two or three hits chipped.
    if (code < 20) drawimg(Gritty, sx, sy, frame, 1);
    if (code > 100 && code < 120) drawimg(gritty2, sx, sy, frame, 1);
    if (code > 200 && code < 220) drawimg(gritty3, sx, sy, frame, 1);
    if (code > 300 && code < 320) drawimg(gritty4, sx, sy, frame, 1);
    // A badge still lying in the cave, upright and in its own colours.
    if (code > 50 && code < 70) {
        SetCol(255, 255, 255, 1);
        SetRot(0);
        drawimg(BadgeIcons, sx, sy, code - 51, 1);
    }
    // The teleport marker: the Teleportation icon at half size, pale green.
    if (x == telex && y == teley) {
        SetSize(0.5f);
        SetCol(160, 255, 160, 1);
        drawimg(BadgeIcons, sx + 16, sy + 16, 11, 1);
        SetSize(1);
    }
    // Plain dirt casts a faint copy of itself 6 pixels right and down.
    if (code == 1) {
        SetCol(0, 0, 0, 0.1f);
        drawimg(Gritty, sx + 6, sy + 6, frame, 1);
    }
}

}  // namespace

bool TileVisibleX(int sx) { return sx > -kMargin && sx < JScrw + kMargin; }
bool TileVisibleY(int sy) { return sy > -kMargin && sy < JScrh + kMargin; }

void DrawCaveTiles(Game& g) {
    // A cell's screen x depends on its column alone and its y on its row
    // alone, so the visible cells form a rectangle: the rows are worked out
    // once, and a column off the screen is passed over whole. An invisible
    // cell changes no drawing state, so this draws what a test of every
    // cell would.
    int rowY[CaveLast + 1];
    int firstRow = CaveLast + 1, lastRow = -1;
    for (int y = 0; y <= CaveLast; ++y) {
        rowY[y] = ScreenY(y * 64);
        if (TileVisibleY(rowY[y])) {
            if (y < firstRow) firstRow = y;
            lastRow = y;
        }
    }
    for (int x = CaveLast; x >= 0; --x) {
        const int sx = ScreenX(x * 64);
        if (!TileVisibleX(sx)) continue;
        for (int y = lastRow; y >= firstRow; --y) DrawCell(g, x, y, sx, rowY[y]);
    }
}
