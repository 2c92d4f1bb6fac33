#include "game/frame/box.h"

void DrawBoxAndExit(Game& g) { (void)g; }
void DrawWornBadges(Game& g) { (void)g; }
