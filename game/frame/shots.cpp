#include "game/frame/shots.h"

void ShotFiring(Game& g) { (void)g; }
void ShotsInFlight(Game& g) { (void)g; }
