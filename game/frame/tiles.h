// Frame step 2: the cave tiles around the screen.
#pragma once

#include "game/game.h"

// Draws every cell near the screen, right to left and bottom to top:
// textures in the level colour, gems, badges, the teleport marker, the
// dirt shade. Every image goes through the category-1 budget.
void DrawCaveTiles(Game& g);

// Values of a cell that all its layers share.
int TileRotation(int x, int y);  // 0, 90, 180 or 270 degrees
int TileFrame(int x, int y);     // frame of the cell's textures: (4x + 10y) mod 64

// A cell is drawn when its screen position lies strictly within 140
// pixels around the virtual screen.
bool TileVisibleX(int sx);
bool TileVisibleY(int sy);
