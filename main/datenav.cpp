/*
 * Turns held direction keys into single steps of the chosen date and derives GameMode from that
 * date. The latch in TitleState lasts across frames, so a direction kept down moves the date once.
 */
#include "main/datenav.h"

#include "framework/dates.h"

#include "framework/appstate.h"
#include "framework/controls.h"
#include "framework/dates.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/sfx.h"
#include "game/soundeffects.h"
#include "game/state.h"
#include "main/chosendate.h"
#include "main/title.h"

namespace {
// Up, down, left, right: control number and day step.
constexpr int kDirControl[4] = {CtlUp, CtlDown, CtlLeft, CtlRight};
constexpr int kDirStep[4] = {-7, 7, -1, 1};
}  // namespace

void UpdateDateCode() {
    SetSize(1);
    GameMode = DateCode(MyD, MyM, MyY);
}

void NavigateDate(TitleState& s) {
    bool held = false;
    for (int k = 0; k < 4; ++k) held = held || AnyPlayerKey(kDirControl[k]);
    if (!held) s.navLatch = 0;
    if (optin >= -250) return;
    for (int player = 1; player <= PlayerCount; ++player) {
        for (int k = 0; k < 4; ++k) {
            // The latch is shared by players and directions, so the first match blocks the rest of
            // both loops.
            if (s.navLatch == 0 && PlayKey(kDirControl[k], player)) {
                s.navLatch = 1;
                MyD += kDirStep[k];
                PlaySFX(SfxGem, 1, 1, 0);
            }
        }
    }
    s.monthDays = CarryDate(MyD, MyM, MyY, s.monthDays);
}
