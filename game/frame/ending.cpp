#include "game/frame/ending.h"

#include "framework/frame.h"
#include "framework/pause.h"
#include "game/state.h"

void EndOnNoHealth(Game& g) { (void)g; }

void EndFrame(Game& g) {
    if (fps(UseFPS, 0, 0) == PauseQuit) g.endcode = EndQuit;
}

void GameOverDisplay(Game& g) { (void)g; }
