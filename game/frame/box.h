// Frame steps 3 and 4: the box with the exit, and the badges it wears.
#pragma once

#include "game/game.h"

// Draws the box and, once the four Cornerstones are held, the exit.
void DrawBoxAndExit(Game& g);

// Draws the marks of the badges held on the box.
void DrawWornBadges(Game& g);
