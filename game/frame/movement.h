// Frame step 7: the box moves, its limits apply, it starts steps and digs.
#pragma once

#include "game/game.h"

// Advances a move under way, lowers power and health to their caps, counts
// the action pause down, then starts the players' steps and digs.
void MovementStep(Game& g);
