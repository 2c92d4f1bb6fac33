// Frame steps 5, 6 and 16: the minimap's rebuild, size and drawing.
#pragma once

#include "game/game.h"

// Marks the region under the box as visited and repaints the minimap
// when the box stands in a new region or a rebuild was asked for.
void MarkVisitedRegions(Game& g);

// Button 4 grows the minimap toward the screen height; released, it shrinks.
void MinimapSizeControl(Game& g);

// Draws the minimap over the top-right corner.
void DrawMinimap(Game& g);
