/*
 * Ends the game with points and a saved completion when the box reaches the open exit.
 */
#include "game/frame/exit.h"

#include "framework/display.h"
#include "framework/sfx.h"
#include "game/frame/box.h"
#include "game/complete.h"
#include "game/soundeffects.h"
#include "game/state.h"
#include "scores/popups.h"
#include "scores/result.h"

namespace {
constexpr int kExitPoints = 10000;
constexpr int kCompleteCell = 30;  // MyBest cell of a completed day
}  // namespace

void ExitStep(Game& g) {
    // Only tiles are compared; the box's move offsets play no part.
    if (!ExitOpen() || g.px != exitx || g.py != exity) return;
    g.endcode = EndOver;
    Gimme(kExitPoints, JScrw / 2, JScrh / 4, 255, 255, 0);
    PlaySFX(SfxExit, 1, 1, 0);
    MyBest[kCompleteCell] = 1;
    // Recorded before the save, so the file includes this completion.
    RecordCompletion();
    SaveComplete();
}
