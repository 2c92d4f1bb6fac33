#include "game/frame/pickup.h"

void PickUpStep(Game& g) { (void)g; }
