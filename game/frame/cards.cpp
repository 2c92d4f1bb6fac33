#include "game/frame/cards.h"

void CardStep(Game& g) { (void)g; }
