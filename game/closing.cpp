#include "game/closing.h"

#include "framework/appstate.h"
#include "framework/wait.h"
#include "game/complete.h"
#include "game/state.h"
#include "scores/nameentry.h"
#include "scores/scoretable.h"

void CloseGame(const Game& g) {
    SleepTakingEvents(1500);  // the banner stays on the screen
    InGame = 0;
    GetPlayerName();
    SaveComplete();
    AddGameRecord(g.endcode == EndQuit ? 1 : 0);
    // The record is on disk at once: a crash or a killed process later
    // keeps the game, not only the closing screen's save.
    SaveScores();
}
