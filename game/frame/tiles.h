// Frame step 2: the cave tiles around the screen.
#pragma once

#include "game/game.h"

// Draws every cell near the screen, right to left and bottom to top:
// textures in the level colour, gems, badges, the teleport marker, the
// dirt shade.
void DrawCaveTiles(Game& g);
