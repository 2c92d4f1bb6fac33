// Frame step 11: the attraction pulse.
#pragma once

#include "game/game.h"

// Buttons 1 and 2 with the Attraction badge start a pulse (40 power): a ring
// grows about the box for 64 frames; at its peak, in the 63rd, the enemies
// within reach are struck (with the Destruction badge) and the gems of
// visited regions within reach fly to the box. Ends with a drawing reset.
void PulseStep(Game& g);
