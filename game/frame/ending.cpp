#include "game/frame/ending.h"

#include "framework/assets.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "framework/frame.h"
#include "framework/hooks.h"
#include "framework/pause.h"
#include "framework/sfx.h"
#include "game/soundeffects.h"
#include "game/state.h"
#include "platform/platform.h"

namespace {

constexpr int kEsc = 27;  // the key that opens the pause menu

// The game's last frame, grabbed before the frame routine flips it: after a
// flip the back buffer's content is undefined, so the banner is drawn over
// this copy rather than over whatever the buffer holds.
int lastFrame = 0;

void KeepLastFrame() {
    // A new display size (or a handle gone with a closed display) needs a
    // new image; otherwise the one image is reused.
    if (ImageWidth(lastFrame) != MyScrw || ImageHeight(lastFrame) != MyScrh) {
        FreeImage(lastFrame);
        lastFrame = CreateImage(MyScrw, MyScrh, 1, DYNAMICIMAGE);
        // Drawn about its centre, whatever the image-handle default is.
        if (lastFrame) MidHandleImage(lastFrame);
    }
    if (lastFrame) GrabImage(lastFrame, 0, 0, 0);
}

void DrawLastFrame() {
    if (lastFrame == 0 || MyScrw <= 0 || MyScrh <= 0) return;
    ResetDraw();
    SetBlend(SOLIDBLEND);
    SetSize(float(JScrw) / float(MyScrw), float(JScrh) / float(MyScrh));
    DrawImage(lastFrame, JScrw / 2, JScrh / 2, 0);
    ResetDraw();
}

}  // namespace

int LastFrameImage() { return lastFrame; }

void NoHealthStep(Game& g) {
    if (g.health > 0) return;
    g.endcode = EndOver;
    PlaySFX(SfxHealthGone, 1, 1, 0);
}

namespace {

bool keptThisFrame = false;

// The frame routine opens the pause menu: an Esc that came in after
// FrameRoutineStep's own test still keeps the frame, before the menu draws over it.
int KeepFrameBeforePause() {
    if (!keptThisFrame) KeepLastFrame();
    keptThisFrame = true;
    return 0;
}

}  // namespace

void FrameRoutineStep(Game& g) {
    keptThisFrame = g.endcode != EndRunning || KeyDown(kEsc);
    if (keptThisFrame) KeepLastFrame();
    // Put back even when the frame routine ends the program by an exception.
    struct HookDuringFrame {
        HookFn before = hook::PauseOpens;
        HookDuringFrame() { hook::PauseOpens = KeepFrameBeforePause; }
        ~HookDuringFrame() { hook::PauseOpens = before; }
    } during;
    if (fps(UseFPS, 0, 0) == PauseQuit) g.endcode = EndQuit;
}

void DrawGameOverBanner() {
    struct Layer {
        int reach, r, g, b;
    };
    static constexpr Layer kLayers[3] = {{3, 255, 255, 255}, {2, 8, 8, 8}, {0, 255, 255, 0}};
    for (const Layer& l : kLayers) {
        for (int dx = -l.reach; dx <= l.reach; ++dx) {
            for (int dy = -l.reach; dy <= l.reach; ++dy) {
                ResetDraw();
                SetCol(float(l.r), float(l.g), float(l.b), 1);
                SetImageFont(Font[FontSecond96]);
                Text(JScrw / 2 + dx, JScrh / 2 + dy, "Game Over", 1, 1);
            }
        }
    }
}

void GameOverStep(Game& g) {
    if (g.endcode == EndRunning) return;
    PlaySFX(SfxGameOver, 1, 1, 0);
    Flip();
    DrawLastFrame();
    DrawGameOverBanner();
    Flip();
}
