// Frame step 12: the enemies.
#pragma once

#include "game/game.h"

// Moves every enemy, draws those on screen, tests their touch and the shots.
void EnemyStep(Game& g);
