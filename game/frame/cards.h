// Frame step 18: the announcement cards.
#pragma once

#include "game/game.h"

// Ages and draws the day card and the badge cards.
void CardStep(Game& g);
