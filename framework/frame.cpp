#include "framework/frame.h"

#include <malloc.h>

#include <climits>
#include <cstdint>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/comments.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/exitseq.h"
#include "framework/fontslots.h"
#include "framework/hooks.h"
#include "framework/keycodes.h"
#include "framework/optionpanel.h"
#include "framework/pause.h"
#include "framework/screenshot.h"
#include "framework/settings.h"
#include "platform/platform.h"

int LastFrame = 0;
int Frametook = 0;
int frameavg = 0;
int FramesPerSec = 0;
int UseFPS = 60;
int OptionScreen = 0;
int optin = -300;
FrameValues thisFrame;
int &mh1 = thisFrame.mh1, &mh2 = thisFrame.mh2;
int &mx = thisFrame.mx, &my = thisFrame.my;
int &wx = thisFrame.wx, &wy = thisFrame.wy;
int (&DrawCount)[20] = thisFrame.DrawCount;
int& SkipDraw = thisFrame.SkipDraw;
int fc = 0;
int FramePacing = 1;

int MMillisecs() { return MilliSecs(); }

// Bytes the allocator has handed out, for the overlay.
static long long UsedMemory() {
    struct mallinfo2 mi = mallinfo2();
    return (long long)mi.uordblks + (long long)mi.hblkhd;
}

void DrawDebugOverlay() {
    SetImageFont(BaseFont[FontMain24]);
    Text(2, 2, Str(FramesPerSec), 0, 0);
    SetImageFont(BaseFont[FontMain16Panel]);
    Text(2, 40, "Collection : " + Str(fc), 0, 0);
    Text(2, 60, "Used Memory : " + Str((int64_t)UsedMemory()), 0, 0);
    Text(2, 80, "Drawn Images : " + Str(DrawCount[1]) + "/" + Str(DrawMax[1]), 0, 0);
    Text(2, 100, "Drawn Glow : " + Str(DrawCount[2]) + "/" + Str(DrawMax[2]), 0, 0);
    Text(2, 120, "Drawn Particles : " + Str(DrawCount[3]) + "/" + Str(DrawMax[3]), 0, 0);
    Text(2, 150, "Hit F12 to remove this", 0, 0);
}

void DrawPointer() {
    if (CommonIconsF == 0) return;
    DrawImage(CommonIconsF, VirtualMouseX() + 12, VirtualMouseY() + 12, 63);
}

void DrawComments() {
    int y = JScrh - 16;
    SetScale(1, 1);
    SetImageFont(Font[FontMain16]);
    comments.ForEach([&y](const std::shared_ptr<ment>& c) {
        com = c;
        ++c->tick;
        bool fresh = c->tick < 60;
        if (fresh) SetCol(255, 255, 0, 0.7f);
        else SetCol(0, 0, 0, 0.7f);
        DrawRect(0, (float)y, (float)TextWidth(c->txt), (float)TextHeight(c->txt));
        if (fresh) SetCol(0, 0, 0, 1);
        else SetCol(255, 255, 255, 1);
        Text(0, y, c->txt, 0, 0);
        y -= 14;
        if (c->tick >= 180) ListRemove(comments, c.get());
    });
}

void FrameWait() {
    if (FramePacing == 0) return;
    // Until the clock reads at least LastFrame - 2 + 1000/60 (15 ms after
    // LastFrame). The wait is bounded: it also ends once 17 ms have passed
    // since it began, when the clock steps backward during it, and after 20
    // sleeps whatever the clock says, so a jumping or stalled clock never hangs it.
    const double target = (double)((int64_t)LastFrame - 2) + 1000.0 / 60.0;
    const int start = MMillisecs();
    int now = start;
    for (int sleeps = 0; sleeps < 20; ++sleeps) {
        Delay(1);
        now = MMillisecs();
        if ((double)now >= target) break;
        if (now < start) break;
        if ((int64_t)now - start >= 17) break;
    }
}

void FrameRate() {
    int64_t took = (int64_t)MMillisecs() - LastFrame;
    if (took < 1) took = 1;  // a clock that stepped back must not divide by 0
    if (took > INT_MAX) took = INT_MAX;
    Frametook = (int)took;
    frameavg = (1000 / Frametook + 2 * frameavg) / 3;
    FramesPerSec = frameavg;
    LastFrame = MMillisecs();
    SkipDraw = 1 - SkipDraw;
}

// The steps of the frame routine, in the order fps takes them. Each step
// that draws sets the drawing state it needs, except that the debug overlay
// and the pointer take the 1.5 scale OverlayStep sets. CommentStep leaves
// scale 1 and the comments' font to whatever draws next.

// The score popups, drawn by the layer that owns them.
static void ScorePopupStep() {
    if (hook::DrawScores) hook::DrawScores();
}

// Tab opens or closes the options panel and saves the settings.
static void TabStep() {
    if (KeyHit(VkTab)) {
        OptionScreen = 1 - OptionScreen;
        SaveIni();
    }
}

// F11's screenshot and Esc's pause menu, in the frames that are drawn.
// Returns the pause menu's result, or PauseNone when it did not open.
static int GlobalKeyStep() {
    int pauseResult = PauseNone;
    if (SkipDraw == 0 || Options[OptSlowSystem] == 0) {
        if (KeyHit(VkF11)) SaveScreenshot();
        if (KeyDown(VkEsc) && InGame == 1) {
            if (hook::PauseOpens) hook::PauseOpens();
            InGame = 2;
            int t0 = MMillisecs();
            pauseResult = PauseMe();
            InGame = 1;
            // The time the menu was open moves the game's start on; taken in
            // unsigned arithmetic so a clock wrap meanwhile stays defined.
            GameStart = static_cast<int>(static_cast<unsigned>(GameStart) +
                                         (static_cast<unsigned>(MMillisecs()) - static_cast<unsigned>(t0)));
        }
    }
    return pauseResult;
}

// The options panel, sliding in or out.
static void OptionPanelStep() { Option(); }

// F12's debug overlay and the pointer, drawn from a reset state at scale 1.5.
static void OverlayStep(int pointer) {
    ResetDraw();
    SetScale(1.5f, 1.5f);
    SetImageFont(Font[FontMain24]);

    if (KeyHit(VkF12)) DebugMode = 1 - DebugMode;
    if (DebugMode == 1) DrawDebugOverlay();
    if (pointer == 1 || OptionScreen == 1) DrawPointer();
}

// The pointer and the button presses, latched once for the next frame.
static void PointerLatchStep() {
    wx = mx;
    wy = my;
    mx = (int)VirtualMouseX();
    my = (int)VirtualMouseY();
    mh1 = MouseHit(1);
    mh2 = MouseHit(2);
}

// The renderer draws the frame while the routine waits.
static void WaitStep() {
    SubmitDrawing();
    FrameWait();
}

// The music player's tick.
static void MusicStep() {
    if (hook::OSVM_Play) hook::OSVM_Play();
}

static void CommentStep() { DrawComments(); }

// Shows the frame, unless a slow system skips drawing this one.
static void PresentStep() {
    if (Options[OptSlowSystem] == 0 || SkipDraw == 0) Flip(0);
}

static void FrameRateStep() { FrameRate(); }

// Alt+F4 or a terminate request from the system starts the exit sequence.
static void CloseRequestStep() {
    if (AltF4Held()) Finish();
    else if (AppTerminate()) Finish();
}

int fps(int rate, int flag, int pointer) {
    (void)rate;
    (void)flag;
    ScorePopupStep();
    TabStep();
    const int pauseResult = GlobalKeyStep();
    OptionPanelStep();
    OverlayStep(pointer);
    PointerLatchStep();
    WaitStep();
    MusicStep();
    CommentStep();
    PresentStep();
    FrameRateStep();
    CloseRequestStep();
    return pauseResult;
}

void StartFrameClock() { LastFrame = MMillisecs(); }
