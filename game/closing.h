// The closing of a game, once its frame loop has ended: the wait on the
// banner, the name entry, the completion file, the score record and its
// filing; then the title screen takes over.
#pragma once

#include "game/game.h"

void CloseGame(const Game& g);
