// Frame step 8: the box moves, its limits apply, it starts steps and digs.
#pragma once

#include "game/game.h"

// The step of the frame (4, or 8 with the Speed badge and Button 1), the
// advance of a move under way, the open sides of the box's tile, the dig
// ability and cost and the power and health caps from the badges held,
// power and health cut to their caps; then the action pause and the
// players' steps and digs.
void MovementStep(Game& g);
