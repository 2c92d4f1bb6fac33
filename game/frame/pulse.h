// Frame step 10: the attraction pulse.
#pragma once

#include "game/game.h"

// Buttons 1 and 2 with the Attraction badge start a pulse; at its peak the
// gems of visited regions within reach fly to the box.
void PulseStep(Game& g);
