// Frame step 10: the teleport marker.
#pragma once

#include "game/game.h"

// Button 3 with the Teleportation badge drops the marker, later jumps to it.
void TeleportStep(Game& g);
