#include "pauseloop.h"

#include <cstdio>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "framework/frame.h"
#include "platform/platform.h"

// The backdrop's green steps once every two frames, so a picture that keeps
// one backdrop colour for a while is a frozen one.
static int BackdropGreen(int frame) { return 60 + (frame / 2) % 120; }

// A backdrop, a text line at the top and a grid of tinted badges on the
// right half that bob up and down. The left half stays backdrop only, so
// that the pause menu's box lies over a plain part of the picture.
static void DrawScene(int frame) {
    SetClsColor(20, BackdropGreen(frame), 110);
    CLS3d(1);
    ResetDraw();
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 6; ++col) {
            int i = row * 6 + col;
            SetCol(255 - 30 * col, 120 + 40 * row, 80 + 25 * col);
            int bob = int(20 * Sin(frame * 4.0 + i * 30.0));
            drawimg(BadgeIcons, JScrw / 2 + 120 + col * 100, JScrh / 2 - 200 + row * 100 + bob, i % 16, 1);
        }
    }
    ResetDraw();
    SetImageFont(Font[FontSecond32]);
    Text(JScrw / 2, JScrh / 8, "Pause demo " + Str(frame), 1, 1);
}

int RunPauseLoop() {
    InGame = 1;
    GameStart = MMillisecs();
    std::printf("running\n");
    std::fflush(stdout);
    for (int f = 0;; ++f) {
        DrawScene(f);
        int result = fps(UseFPS, 0, 0);
        if (result == 0) continue;
        std::printf("pause %d\n", result);
        std::fflush(stdout);
        if (result == 99) break;
    }
    InGame = 0;
    return 0;
}
