#include "framework/optionpanel.h"

#include <string>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "framework/frame.h"
#include "framework/keycodes.h"
#include "framework/settings.h"
#include "framework/textutil.h"
#include "framework/widgets.h"
#include "platform/platform.h"

namespace {

constexpr int kResSlots = 2500;

void SelectResolution(int slot) {
    Options[OptResolution] = slot;
    if (slot >= 0 && slot < kResSlots) {
        Options[OptWidth] = ResolutionW[slot];
        Options[OptHeight] = ResolutionH[slot];
    } else {
        Options[OptWidth] = 0;
        Options[OptHeight] = 0;
    }
}

void StepResolution(bool hovered) {
    if (!hovered) return;
    // A slot beyond the list (kept from a settings file) steps back one at a
    // time; any slot outside the list reads 0x0.
    if (KeyHit(VkRight) || KeyHit(VkUp) || mh1 != 0) {
        SelectResolution(Options[OptResolution] >= MostResses ? 1 : Options[OptResolution] + 1);
    }
    if (KeyHit(VkLeft) || KeyHit(VkDown) || mh2 != 0) {
        SelectResolution(Options[OptResolution] <= 1 ? MostResses : Options[OptResolution] - 1);
    }
}

void ApplyButton() {
    SetSize(1);
    SetCol(0, 120, 0, 0.5f);
    const int bx = 18, by = optin + 258;
    const int bw = TextWidth("Apply") + 4, bh = TextHeight("Apply") + 4;
    bool changed = false;
    if (Mousein(bx, by, bw, bh)) {
        DrawRect(bx, by, bw, bh);
        if (mh1 != 0) {
            // A click on the panel as it slides out over the engine test of
            // this change runs another change inside this one; it completes
            // first, and this one then finishes on the display it opened.
            mh1 = 0;
            OptionScreen = 0;
            SaveIni();
            ChangeRes();
            changed = true;
        }
    }
    if (changed) {
        // Reopening the display reset the drawing state and reloaded fonts.
        ResetDraw();
        SetImageFont(Font[FontMain16Panel]);
    }
    SetCol(80, 255, 80, 1);
    Text(20, optin + 260, "Apply", 0, 0);
}

void GraphicsColumn() {
    SetCol(80, 255, 80, 1);
    Text(20, optin + 4, "Graphics", 0, 0);
    SetCol(80, 255, 80, 1);
    OptionButton(OptFullscreen, 20, 30, 13, "Windowed", "Fullscreen");
    SetCol(80, 255, 80, 1);
    int overRes = OptionButton(OptWidescreen, 20, 70, 11, "Resolution");
    StepResolution(overRes != 0 || Mousein(20, optin + 70, 200, 70) != 0);

    SetSize(1);
    SetCol(80, 255, 80, 1);
    Text(20, optin + 108, Str(Options[OptWidth]) + "x" + Str(Options[OptHeight]), 0, 0);
    const int h = Options[OptHeight];
    if (h < 900) SetCol(255, 180, 80, 1);
    else if (h <= 960) SetCol(255, 255, 80, 1);
    else SetCol(180, 255, 80, 1);
    Text(80, optin + 128, QualityLabel(h), 0, 0);

    SetCol(80, 255, 80, 1);
    OptionButton(OptSlowSystem, 20, 146, 18, "Draw all Frames|Decent System",
                 "Frameskip|Slow System");
}

void PlayerControls(int p, int X, int Y) {
    const int base = (p - 1) * SlotsPerPlayer;
    SetCol(80, 255, 80);
    ControlButton(base + CtlUp, X + 50, Y);
    SetCol(80, 255, 80);
    ControlButton(base + CtlLeft, X, Y + 50);
    SetCol(80, 255, 80);
    ControlButton(base + CtlRight, X + 100, Y + 50);
    SetCol(80, 255, 80);
    ControlButton(base + CtlDown, X + 50, Y + 50);
    SetCol(255, 255, 80);
    ControlButton(base + CtlButton4, X + 190, Y);
    SetCol(80, 80, 255);
    ControlButton(base + CtlButton3, X + 155, Y + 30);
    SetCol(255, 80, 80);
    ControlButton(base + CtlButton2, X + 225, Y + 30);
    SetCol(80, 255, 80);
    ControlButton(base + CtlButton1, X + 190, Y + 60);
}

void ControlColumn() {
    if (MouseInput != 0) return;
    int players = AvailablePlayers;
    if (players > 4) players = 4;  // four origins, and slots within KeyV
    for (int p = 1; p <= players; ++p) {
        const int X = p <= 2 ? 250 : 650;
        const int Y = optin + ((p - 1) % 2 == 0 ? 10 : 160);
        PlayerControls(p, X, Y);
    }
}

void AudioColumn() {
    const int x0 = JScrw - 280;
    SetCol(80, 255, 80, 1);
    OptionButton(OptAudioDriver, x0, 20, 24, "AUDIO");
    SetSize(1);
    SetCol(255, 180, 180, 1);
    Text(x0, optin + 50, "Changes require a Restart", 0, 0);
    Options[OptMaster] = SnapVolume(OptionSlider(Options[OptMaster], x0, optin + 70, "Master Volume"));
    Options[OptSound] = SnapVolume(OptionSlider(Options[OptSound], x0, optin + 120, "Sounds"));
    Options[OptMusic] = SnapVolume(OptionSlider(Options[OptMusic], x0, optin + 170, "Music"));

    int count = StickCount > 4 ? 4 : StickCount;
    for (int n = 1; n <= count; ++n) {
        const int y = optin + 230 + 15 * (n - 1);
        SetCol(80, 255, 80, 1);
        if (JoyDown(0, n - 1)) SetCol(255, 255, 80, 1);
        if (Stick[n].on == 0) SetAlpha(0.2f);
        // A device's name is as long as its maker made it: cut to the column.
        const std::string name = FitText(Stick[n].name, 280 - 4);
        if (Mousein(x0, y, TextWidth(name), 14) && mh1 != 0) {
            mh1 = 0;
            Stick[n].on = 1 - Stick[n].on;
        }
        Text(x0, y, name, 0, 0);
    }
}

}  // namespace

int SnapVolume(int v) {
    if (v < 6) return 0;
    if (v > 94) return 100;
    return v;
}

const char* QualityLabel(int height) {
    if (height < 900) return "Small (Bit blurry)";
    if (height <= 960) return "Native (Crisp, Clear)";
    return "Bigger! (High-Definition!)";
}

int Option() {
    // The clicks since the frame routine's latch of the previous frame; that
    // latch took the ones before it.
    mh1 = MouseHit(1);
    mh2 = MouseHit(2);
    if (OptionScreen == 1 && optin < 0) optin += 32;
    if (OptionScreen == 0 && optin > -300) optin -= 32;
    if (optin <= -300) return 0;

    SetImageFont(Font[FontMain16Panel]);
    ResetDraw();
    Blend(BlendShade);
    SetCol(40, 40, 40, 0.8f);
    DrawRect(0, 0, JScrw, optin + 300);
    Blend(BlendAlpha);
    SetCol(80, 80, 80, 0.4f);
    DrawRect(0, 0, JScrw, optin + 298);
    SetCol(180, 255, 180, 1);
    DrawRect(0, optin + 298, JScrw, 2);

    // The panel's images are drawn whatever the frame spent before it.
    DrawCount[1] = 0;
    DrawCount[2] = 0;

    GraphicsColumn();
    ApplyButton();
    ControlColumn();
    AudioColumn();
    return 0;
}
