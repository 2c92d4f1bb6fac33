#include "framework/hooks.h"

// Stand-ins used until the main program installs the real routines.
static int NoLoadGame() { return 0; }
static int NoLoadScores() { return 0; }
static int NoSaveScores() { return 0; }
static int NoDrawScores() { return 0; }
static int NoMusicTick() { return 0; }
static int NoPauseOpens() { return 0; }

namespace hook {
HookFn LoadGame = NoLoadGame;
HookFn LoadScores = NoLoadScores;
HookFn SaveScores = NoSaveScores;
HookFn DrawScores = NoDrawScores;
HookFn OSVM_Play = NoMusicTick;
HookFn PauseOpens = NoPauseOpens;
}  // namespace hook

void ResetHooks() {
    hook::LoadGame = NoLoadGame;
    hook::LoadScores = NoLoadScores;
    hook::SaveScores = NoSaveScores;
    hook::DrawScores = NoDrawScores;
    hook::OSVM_Play = NoMusicTick;
    hook::PauseOpens = NoPauseOpens;
}
