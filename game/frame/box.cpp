#include "game/frame/box.h"

#include "game/frame/exit.h"

void DrawBoxAndExit(Game& g) { ExitTest(g); }
void DrawWornBadges(Game& g) { (void)g; }
