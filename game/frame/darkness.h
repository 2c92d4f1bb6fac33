// Frame step 16: Sunday's darkness.
#pragma once

#include "game/game.h"

// In a Sunday game covers the screen with `dark` (`notasdark` once the
// Visibility badge is held) at scale 3.2, anchored to the screen: its
// lit hole lies where the box rests.
void DrawDarkness(Game& g);

// Top-left corner of the overlay: half the virtual size less 819.2 (half
// of 512 pixels at scale 3.2), truncated toward zero.
int DarknessLeft();
int DarknessTop();
