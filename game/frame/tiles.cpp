#include "game/frame/tiles.h"

void DrawCaveTiles(Game& g) { (void)g; }
