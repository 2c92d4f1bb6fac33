#include "game/frame/hud.h"

void HudStep(Game& g) { (void)g; }
