#include "main/tables.h"

#include <algorithm>

#include "framework/assets.h"
#include "framework/comments.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/settings.h"
#include "framework/sfx.h"
#include "game/badges.h"
#include "game/state.h"
#include "main/joysticks.h"
#include "platform/platform.h"
#include "world/images.h"
#include "world/lists.h"

// Every table below is a fixed-size program-wide array that exists from the
// start of the process; "creating" one here gives it its start contents, so
// the start-up leaves the same state however the process got here.

void CreateFirstPhaseTables() {
    std::fill(std::begin(badi), std::end(badi), 0);
    for (auto& t : Title) t.clear();
    for (auto& u : Usage) u.clear();
    std::fill(std::begin(foundnear), std::end(foundnear), 0);
    std::fill(std::begin(GotBadge), std::end(GotBadge), 0);
    std::fill(std::begin(FlipBadge), std::end(FlipBadge), 0);
}

void CreateStartupTables() {
    ClearList(complete);
    ClearList(splash);
    ClearList(sucks);
    ClearList(bullets);
    ClearList(particles);
    ClearList(baddies);
    std::fill(std::begin(map), std::end(map), 0);
    std::fill(std::begin(pam), std::end(pam), 0);
    std::fill(std::begin(pamc), std::end(pamc), 0);
    std::fill(std::begin(grip), std::end(grip), 0);
    HideMouse();
    LastFrame = MMillisecs();
    std::fill(std::begin(DrawMax), std::end(DrawMax), 0);
    std::fill(std::begin(DrawCount), std::end(DrawCount), 0);
    // Generous budgets until the engine test sets them at the first opening.
    DrawMax[1] = 50000;
    DrawMax[2] = 50000;
    std::fill(std::begin(ResolutionW), std::end(ResolutionW), 0);
    std::fill(std::begin(ResolutionH), std::end(ResolutionH), 0);
    std::fill(std::begin(Font), std::end(Font), 0);
    std::fill(std::begin(Fontb), std::end(Fontb), 0);
    StickCount = 0;
    for (int n = 0; n < 5; ++n) {
        Stick[n].clear();
        StickBut[n] = StickHat[n] = StickOn[n] = 0;
        StickX[n] = StickY[n] = StickZ[n] = StickU[n] = StickV[n] = StickR[n] = 0.0f;
    }
    SampleJoysticks();
    ClearList(comments);
    // Zeroes Options and KeyV, then the default controls and settings.
    SetDefaults();
    std::fill(std::begin(Channel), std::end(Channel), 0);
    std::fill(std::begin(sfx), std::end(sfx), 0);
}
