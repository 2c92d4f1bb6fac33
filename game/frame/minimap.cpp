#include "game/frame/minimap.h"

void MarkVisitedRegions(Game& g) { (void)g; }
void MinimapSizeControl(Game& g) { (void)g; }
void DrawMinimap(Game& g) { (void)g; }
