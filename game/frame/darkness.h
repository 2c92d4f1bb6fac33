// Frame step 15: Sunday's darkness.
#pragma once

#include "game/game.h"

// Covers the screen but the box's surroundings in a Sunday game.
void DrawDarkness(Game& g);
