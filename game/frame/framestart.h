// Frame step 1: the screen cleared, the drawing state reset, the camera eased.
#pragma once

#include "game/game.h"

// Clears the screen and the draw counts, resets the drawing state and
// eases the camera toward the target of the previous frame, then takes
// the next target from the box.
void FrameStart(Game& g);
