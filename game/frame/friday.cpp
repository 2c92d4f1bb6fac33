/*
 * Runs the Friday clock: each call works out the time left from the clock reading and the game's
 * start, ends the game at zero, draws the figure and beeps as the threshold is passed.
 */
#include "game/frame/friday.h"

#include <cstdint>

#include "framework/appstate.h"
#include "framework/dates.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/sfx.h"
#include "framework/weekdays.h"
#include "game/soundeffects.h"
#include "game/state.h"

int FridayTimeLeft(int now, int start, int limit) {
    // Unsigned subtraction wraps cleanly: start 2147483000 and now -2147483296 give 1000 played.
    const auto played = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(start));
    const int64_t left = static_cast<int64_t>(limit) - played;
    if (left <= 0) return 0;
    // A reading earlier than the start makes played negative; the result is then held at limit.
    return left > limit ? limit : static_cast<int>(left);
}

void FridayLimitStep(Game& g) {
    if (PlayDay != Weekday::Friday) return;
    g.timeleft = FridayTimeLeft(MMillisecs(), GameStart, endoftime);
    if (g.timeleft <= 0) g.endcode = EndOver;
    // In the score line's green and the HUD font.
    Text(JScrw / 2, 50, MillstoTime(g.timeleft, 1, 1, 0, 0), 0, 0);
    if (g.timeleft <= countdown) {
        PlaySFX(SfxFridayBeep, 1, 1, 0);
        countdown -= 1000;
    }
}
