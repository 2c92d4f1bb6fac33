// Frame step 18: the pick-up of a gem or a badge under the box.
#pragma once

#include "game/game.h"

// Takes the gem or badge on the box's tile; the cell becomes empty.
void PickUpStep(Game& g);
