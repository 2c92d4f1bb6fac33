// Frame step 20: the Friday time limit.
#pragma once

#include "game/game.h"

// On a Friday shows the time left and ends the game when it runs out.
void FridayTimeLimit(Game& g);
