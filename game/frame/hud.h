// Frame step 19: health, power and score.
#pragma once

#include "game/game.h"

// Draws the health and power gauges and the score line.
void HudStep(Game& g);
