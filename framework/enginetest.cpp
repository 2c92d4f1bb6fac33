/*
 * Draws frames with ever more sprites through the game's own frame routine and turns the highest
 * load that held the target rate into draw budgets. AimFor raises the load, TestFrame draws one
 * frame and lets fps update FramesPerSec, and BudgetForLoad applies the shares and minimums. The
 * display must be open and the common images loaded first.
 */
#include "framework/enginetest.h"

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "platform/platform.h"

namespace {

void TestFrame(int load, int spriteScale) {
    CLS3d(1);
    ResetDraw();
    SetRot(-45);
    float blue = 50;
    const int h = JScrh;
    for (int s = 0; s <= h; s += 10) {
        blue += 0.5f;
        SetCol(0, 0, blue);
        DrawRect(-100, float(3 * s), float(JScrw + 1800), 30);
    }
    ResetDraw();
    SetSize(1.5f);
    DrawImage(logo, 0.3f * JScrw, 0.3f * JScrh, 0);
    DrawImage(BwLogo, 0.7f * JScrw, 0.7f * JScrh, 0);
    for (int i = 0; i <= load; ++i) {
        SetRot(float(Rand(360, 1)));
        SetCol(0, 0, 0, 0);
        SetSize(float(spriteScale));
        int y = Rand(JScrh, 1);
        int x = Rand(JScrw, 1);
        // Drawn with DrawImage directly, so DrawMax does not cap the load being measured.
        DrawImage(CommonIcons, float(x), float(y), 0);
    }
    fps(250, 0, 0);
}

}  // namespace

// A best load of 5000 gives 2000, 2000 and 1000. A best load of 2000 gives 800 main sprites,
// raised to 1000 with slow set, while glow 800 and particles 400 stand.
EngineBudget BudgetForLoad(int best) {
    EngineBudget b;
    b.mainSprites = int(float(best) * 0.4f);
    b.glowSprites = int(float(best) * 0.4f);
    b.particles = int(float(best) * 0.2f);
    b.slow = false;
    if (b.mainSprites < 1000) {
        b.mainSprites = 1000;
        b.slow = true;
    }
    if (b.glowSprites < 500) b.glowSprites = 500;
    if (b.particles < 250) b.particles = 250;
    return b;
}

int AimFor(int target, int spriteScale) {
    DebugMode = 0;
    if (Options[OptSlowSystem] == 1) target = 30;
    UseFPS = target;
    DrawMax[1] = 500;
    DrawMax[2] = 500;
    DrawMax[3] = 250;
    int best = 0;
    Debug("Starting Engine Test");
    Debug("Aiming for " + Str(target) + "," + Str(spriteScale));

    for (int load = 500; load <= 20000; load += 500) {
        for (int frame = 1; frame <= 8; ++frame) TestFrame(load, spriteScale);
        // The first load only lets the running average in FramesPerSec settle and is not recorded
        // as best. At target 60, later loads count from 58 up, and the ramp stops at 58 or below.
        if (load > 500) {
            if (FramesPerSec >= target - 2) best = load;
            if (FramesPerSec <= target - 2) break;
        }
    }
    Debug("Test Complete");

    // These raw shares are for the log lines; the budgets with their minimums replace them below.
    DrawMax[1] = int(float(best) * 0.4f);
    DrawMax[2] = int(float(best) * 0.4f);
    DrawMax[3] = int(float(best) * 0.2f);
    Debug("");
    Debug("Engine Test Results");
    Debug("");
    Debug("\tMaximum Sprites Allowed for " + Str(target) + " Frames Per Second");
    Debug("\tMain sprites : " + Str(DrawMax[1]));
    Debug("\tGlowy Sprites : " + Str(DrawMax[2]));
    Debug("\tParticles : " + Str(DrawMax[3]));
    Debug("");

    const EngineBudget b = BudgetForLoad(best);
    if (b.slow) {
        UseFPS = 30;
        Options[OptSlowSystem] = 1;
    }
    DrawMax[1] = b.mainSprites;
    DrawMax[2] = b.glowSprites;
    DrawMax[3] = b.particles;
    if (UseFPS == 30) Debug("Settings Overwritten, Set to Default Lower Limits at 30fps.");
    Debug("");
    DebugMode = 0;
    return 0;
}
