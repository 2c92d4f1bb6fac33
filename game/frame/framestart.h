// Frame step 1: the screen cleared, the drawing state reset, the camera eased.
#pragma once

#include "game/game.h"

// Clears the screen and the draw counts, resets the drawing state and
// eases the camera toward the target of the previous frame, then takes
// the next target from the box; ends at scale 1 and rotation 0.
void FrameStartStep(Game& g);

// One easing step: an eighth of the way from the camera to the target,
// worked in double and rounded once to float. A camera whose target stays
// comes to rest a few float steps short of it.
float EaseCamera(float camera, float target);

// The camera target of the box as it stands: its top-left corner at the
// centre of the virtual screen.
float CameraTargetX(const Game& g);
float CameraTargetY(const Game& g);
