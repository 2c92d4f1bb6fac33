// Frame steps 6, 7 and 17: the minimap's rebuild, size and drawing.
#pragma once

#include <cstdint>

#include "game/game.h"

// Resets the drawing state; then, when the box stands on a cell whose
// region is not yet visited or a rebuild was asked for (redomap), marks
// the open cells of the box's region visited (pam 0) and repaints every
// pixel of the minimap image.
void VisitedRegionStep(Game& g);

// The minimap pixel of cell (x, y) as the grids stand: visited open cells
// green, badges light red while the Visibility badge is held, the rest a
// translucent black.
uint32_t MinimapColour(int x, int y);

// Button 4 of any player grows the minimap by 32 toward the screen height;
// with Button 4 released it shrinks by 32 back to 256.
void MinimapSizeStep(Game& g);

// Draws the minimap at the top right, mapsize pixels wide (translucent at
// 256, opaque when larger), with the blinking dots of the box, the open
// exit and the teleport marker.
void DrawMinimap(Game& g);
