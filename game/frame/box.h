// Frame steps 3 and 5: the box with the exit, and the badges it wears.
#pragma once

#include "game/game.h"

// Draws the box and, once the four Cornerstones are held, the exit, whose
// frame is drawn anew at random every 15 frames it shows. Neither is ever
// hidden by a spent draw budget.
void DrawBoxAndExit(Game& g);

// 1 while the four Cornerstone badges (CornerstoneSlots) are all held:
// the exit shows and can be reached.
bool ExitOpen();

// Draws the mark of each held badge in its 16 x 16 cell of the box, slot s
// at column (s - 1) mod 4, row (s - 1) div 4; never hidden by a spent draw
// budget.
void DrawWornBadges(Game& g);
