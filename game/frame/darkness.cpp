#include "game/frame/darkness.h"

void DrawDarkness(Game& g) { (void)g; }
