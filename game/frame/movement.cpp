#include "game/frame/movement.h"

void MovementStep(Game& g) { (void)g; }
