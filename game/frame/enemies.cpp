#include "game/frame/enemies.h"

void EnemyStep(Game& g) { (void)g; }
