// Calls from the framework up into the layers above it. The main program
// points these at the real routines (LoadGame, LoadScores, SaveScores,
// DrawScores, OSVM_Play, which keep those names in their own modules) at
// start-up; until then each holds a stand-in that does nothing and
// returns 0. The framework calls them as hook::LoadGame() etc.
#pragma once

using HookFn = int (*)();

namespace hook {
// Loads the game's images (begins with the engine test); called by ChangeRes.
extern HookFn LoadGame;
// Reads the score file into the score table; called by the first LoadCommon.
extern HookFn LoadScores;
// Writes the score table to the score file; called by the exit sequence.
extern HookFn SaveScores;
// Draws and ages the score popups; called first in every frame routine.
extern HookFn DrawScores;
// The music generator's tick; called once per frame routine.
extern HookFn OSVM_Play;
// Called by the frame routine when it has decided to open the pause menu,
// just before the menu draws (the game keeps its frame for a Game Over
// picture there).
extern HookFn PauseOpens;
}  // namespace hook

// Puts every hook back to its stand-in (tests).
void ResetHooks();
