#include "game/frame/friday.h"

void FridayTimeLimit(Game& g) { (void)g; }
