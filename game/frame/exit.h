// Reaching the open exit (part of frame step 3, right after the exit is
// drawn).
#pragma once

#include "game/game.h"

// With the exit open and the box's tile on it: the game ends (end code
// EndOver), 10000 points at the top centre, SfxExit, the day marked
// complete in MyBest[30], and the date played appended to `complete` and
// written to the completion file at once, so that it survives whatever
// happens before the game's end.
void ExitTest(Game& g);
