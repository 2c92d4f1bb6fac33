// Frame step 21: the Friday time limit.
#pragma once

#include "game/game.h"

// On a Friday: the time left (g.timeleft) against the limit `endoftime`
// counted from GameStart; out of time ends the game. Draws the clock (mm:ss)
// under the score line and beeps once a frame while the time left is at or
// below `countdown`, which each beep lowers by a second. Other days: nothing.
void FridayLimitStep(Game& g);

// Milliseconds left of `limit` at clock reading `now` for a game that began
// at `start`, clamped to 0..limit. The time played is the 32-bit difference
// of the two readings, so it stays right when the clock wraps past its
// largest value between them, and no arithmetic can overflow.
int FridayTimeLeft(int now, int start, int limit);
