#include "game/frame/framestart.h"

#include "framework/display.h"
#include "framework/draw.h"
#include "game/state.h"

float EaseCamera(float camera, float target) {
    const double c = camera;
    return static_cast<float>(c - (c - static_cast<double>(target)) / 8.0);
}

float CameraTargetX(const Game& g) { return static_cast<float>(g.px * 64 + g.ox - JScrw / 2); }
float CameraTargetY(const Game& g) { return static_cast<float>(g.py * 64 + g.oy - JScrh / 2); }

void FrameStartStep(Game& g) {
    CLS3d(1);
    ResetDraw();
    // Each axis eases toward the target of the previous frame before the
    // next target is taken, so the camera follows the box a frame late.
    scrx = EaseCamera(scrx, g.targetx);
    g.targetx = CameraTargetX(g);
    scry = EaseCamera(scry, g.targety);
    g.targety = CameraTargetY(g);
    SetSize(1);
    SetRot(0);
}
