#include "game/frame/framestart.h"

void FrameStart(Game& g) { (void)g; }
