// Frame step 12: attracted gems fly to the box.
#pragma once

#include "game/game.h"

// Draws each attracted gem, moves it toward the box and rewards its arrival.
void AttractedGemStep(Game& g);
