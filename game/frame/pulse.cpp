#include "game/frame/pulse.h"

void PulseStep(Game& g) { (void)g; }
