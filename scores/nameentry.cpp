/*
 * Runs a loop of its own that redraws the whole screen and edits the shared MyName in place,
 * reading one character a frame. WaitForRelease runs on both sides of the loop: before it, so that
 * a key or button still held does not end the entry at once, and after it, so that the closing
 * press is over when the caller goes on.
 */
#include "scores/nameentry.h"

#include "framework/assets.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/exitseq.h"
#include "framework/fontslots.h"
#include "framework/frame.h"
#include "framework/keycodes.h"
#include "platform/platform.h"
#include "scores/result.h"

bool NameCharAllowed(int code) {
    if (code == '|') return false;
    return (code >= 32 && code <= 126) || (code >= 160 && code <= 255);
}

namespace {

// Sleeps while Esc, the left button or Enter is held, taking in events and
// honouring the system's request to quit.
void WaitForRelease() {
    while (KeyDown(VkEsc) || MouseDown(1) || KeyDown(VkReturn)) {
        if (AppTerminate()) Finish();
        Delay(1);
    }
}

void DrawStripes() {
    SetRot(-45);
    float v = 50;
    const int bound = JScrh;
    for (int k = 0; k <= bound; k += 10) {
        // Each stripe trades half a unit of red for blue: the first has red 49.5 and blue 50.5,
        // the eleventh red 44.5 and blue 55.5.
        v += 0.5f;
        SetCol(100 - v, 0, v);
        DrawRect(-100, float(3 * k), float(JScrw + 1800), 30);
    }
}

void DrawName() {
    SetCol(0, 255, 0);
    SetImageFont(Font[FontSecond72]);
    Text(JScrw / 2, JScrh / 2 - 100, "Enter Your Name", 1, 1);
    SetImageFont(Font[FontSecond96]);
    const std::string cursor = MMillisecs() % 600 < 300 ? "_" : " ";
    // The width is measured without the cursor, so the name does not shift sideways as the cursor
    // blinks.
    const int w = TextWidth(MyName);
    Text(JScrw / 2 - w / 2, JScrh / 2, MyName + cursor, 0, 1);
}

}  // namespace

int GetPlayerName() {
    FlushKeys();
    WaitForRelease();
    bool done = false;
    while (!done) {
        SetClsColor(0, 0, 0);
        Cls();
        DrawStripes();
        ResetDraw();
        const int c = GetChar();
        // A code is stored as a single byte, so the pop_back below takes off one typed character.
        if (NameCharAllowed(c)) MyName += char(c);
        if (KeyHit(VkBackspace) > 0 && !MyName.empty()) MyName.pop_back();
        DrawName();
        if (KeyHit(VkReturn) > 0 || MouseDown(1) || KeyDown(VkEsc)) done = true;
        fps(UseFPS, 0, 1);
    }
    SeedRnd(MMillisecs());
    WaitForRelease();
    return 0;
}
