#include "game/frame/teleport.h"

void TeleportStep(Game& g) { (void)g; }
