// Frame steps 9 and 14: shots fired and shots in flight.
#pragma once

#include "game/game.h"

// Button 2 with a direction fires a shot with the Water or Flame badge.
void ShotFiringStep(Game& g);

// Moves, spins, draws and ages the shots; a shot stops in dirt.
void ShotFlightStep(Game& g);
