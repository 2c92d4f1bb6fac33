// A whole game: the level set-up, then the frame loop until the game ends.
#pragma once

#include "game/game.h"

// Runs one game of the chosen date (GameMode, PlayDay) from its set-up to
// its end, then returns to the caller (the title screen).
void PlayGame();

// One pass of the frame loop: the 23 frame steps in their order.
void GameFrame(Game& g);
