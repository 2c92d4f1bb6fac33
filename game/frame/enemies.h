// Frame step 13: the enemies.
#pragma once

#include "game/game.h"

// One turn for every enemy of `baddies`, in list order: it moves (step
// advance, chase of the box, wandering); when on screen it is drawn with
// its hit points, may touch the box and is hit by the shots in flight; it
// leaves the list after a touch or with no hit points left. Draws at scale
// 1.5 in Font[FontThird20], which stay set after the pass.
void EnemyStep(Game& g);
