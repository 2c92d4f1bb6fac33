#include "framework/pause.h"

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/exitseq.h"
#include "framework/fontslots.h"
#include "framework/frame.h"
#include "framework/keycodes.h"
#include "platform/platform.h"

namespace {

constexpr int kTitleSeed = 37171650;

// Sleeps in 1 ms steps until Esc is up, taking in events; a terminate
// request ends the program.
void WaitEscReleased() {
    for (;;) {
        PollSystem();
        if (AppTerminate()) Finish();
        if (!KeyDown(VkEsc)) return;
        Delay(1);
    }
}

// Copies first..last of the scattered title, drawn from the fixed seed.
void TitleCopies(int first, int last, float angle) {
    for (int n = first; n <= last; ++n) {
        SetRot(angle + 2.0f * n);
        int blue = Rand(1, 5) * 50;
        int green = Rand(1, 5) * 50;
        int red = Rand(1, 5) * 50;
        SetCol(red, green, blue, 0.4f);
        int y = Rand(0, JScrh);
        int x = Rand(0, JScrw);
        Text(x, y, GameName, 1, 1);
    }
}

}  // namespace

PauseLayout PauseLayoutFor(int w, int h) {
    PauseLayout L;
    L.boxX = float(w) * 0.1f;
    L.boxY = float(h) * 0.375f;
    L.boxW = w / 6;
    L.boxH = h / 4;
    int top = int(float(h) * 0.375f);
    L.continueTop = top + 60;
    L.quitTop = top + 120;
    L.itemLeft = int(float(w) * 0.1f + 10);
    L.itemLeftLit = int(float(w) * 0.1f + 30);
    return L;
}

int PauseMe() {
    WaitEscReleased();
    int shot = CreateImage(MyScrw, MyScrh, 1, DYNAMICIMAGE);
    GrabImage(shot, 0, 0, 0);

    float angle = 0, phase = 0;
    int item = 0, result = PauseNone, latch = 1;
    while (result == PauseNone) {
        const PauseLayout L = PauseLayoutFor(JScrw, JScrh);
        CLS3d(1);
        ResetDraw();
        Blend(BlendAlpha);
        phase += 0.4f;
        const float sx = float(1.5 + 0.5 * Sin(phase));
        const float sy = float(1.5 + 0.5 * Sin(1.3f * phase));
        SetSize(sx, sy);
        angle += 0.1f;
        SetRot(angle);
        SetImageFont(Font[FontSecond32]);
        DrawImage(shot, JScrw / 2, JScrh / 2, 0);
        SeedRnd(kTitleSeed);
        TitleCopies(1, 140, angle);

        SetRot(0);
        SetSize(1, 1);
        SetCol(0, 0, 0, 0.5f);
        DrawRect(L.boxX, L.boxY, L.boxW, L.boxH);

        const bool up = AnyPlayerKey(CtlUp) || KeyDown(VkUp);
        if (up && latch == 0) {
            --item;
            latch = 1;
        }
        const bool down = AnyPlayerKey(CtlDown) || KeyDown(VkDown);
        if (down && latch == 0) {
            ++item;
            latch = 1;
        }
        const bool select = AnyPlayerKey(CtlButton1) || AnyPlayerKey(CtlButton2) || KeyDown(VkSpace);
        if (!select && !down && !up) latch = 0;

        SetImageFont(Font[FontSecond32]);
        if (item < 0) item = 1;
        // One menu line: white, or yellow and indented while lit; selecting
        // the lit line ends the menu with its result.
        auto menuItem = [&](int index, int top, const char* label, int chosen) {
            SetCol(255, 255, 255, 1);
            int left = L.itemLeft;
            if (item == index) {
                SetCol(255, 255, 0, 1);
                left = L.itemLeftLit;
                if (select && latch == 0) {
                    latch = 1;
                    result = chosen;
                }
            }
            Text(left, top, label, 0, 0);
        };
        menuItem(0, L.continueTop, "Continue", PauseContinue);
        menuItem(1, L.quitTop, "Quit", PauseQuit);
        if (item > 1) item = 0;

        SetSize(sx, sy);
        TitleCopies(141, 180, angle);
        fps(UseFPS, 1, 1);
        if (KeyDown(VkEsc)) result = item == 1 ? PauseQuit : PauseContinue;
    }

    // Every menu frame reseeded the shared generator with the title seed,
    // to keep the title copies still; play goes on from a clock seed, so a
    // game does not draw the same fixed numbers after each pause.
    SeedRnd(MilliSecs());
    WaitEscReleased();
    FreeImage(shot);
    return result;
}
