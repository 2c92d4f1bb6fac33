#include "game/frame/box.h"

#include "game/frame/exit.h"

void DrawBoxAndExit(Game& g) {
    ExitTest(g);  // right after the box and the exit are drawn
}
void DrawWornBadges(Game& g) { (void)g; }
