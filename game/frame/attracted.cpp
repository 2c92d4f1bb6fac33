#include "game/frame/attracted.h"

void AttractedGemStep(Game& g) { (void)g; }
