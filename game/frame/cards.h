// Frame step 19: the announcement cards.
#pragma once

#include "game/game.h"

// One turn for every card of `splash`, oldest first: the card ages by one
// frame and sounds at age 30; below age 180 a badge card zooms its icon over
// the tile it lay on and the title slides down through its home row; the six
// description lines slide in from alternate sides, stand, and fall away from
// age 490 on; a card older than 540 leaves the list after its turn.
void CardStep(Game& g);
