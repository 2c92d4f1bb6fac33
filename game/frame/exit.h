// Frame step 4: reaching the open exit, right after the box and the exit
// are drawn.
#pragma once

#include "game/game.h"

// With the exit open and the box's tile on it: the game ends (end code
// EndOver), 10000 points at the top centre, SfxExit, the day marked
// complete in MyBest[30], and the date played appended to `complete` and
// written to the completion file at once, so that it survives whatever
// happens before the game's end.
void ExitStep(Game& g);
