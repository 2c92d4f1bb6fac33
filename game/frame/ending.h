// Frame steps 22 to 24: the end of health, the frame routine, the Game Over
// banner.
#pragma once

#include "game/game.h"

// Health at 0 or below ends the game (EndOver, SfxHealthGone).
void NoHealthStep(Game& g);

// The frame routine: score popups, the pause menu, the frame shown. "Quit"
// ends the game (EndQuit). When the game may end in this frame (an end
// code already set, or Esc held so the pause menu opens) the frame as drawn
// is kept first, for the banner to stand on; an Esc that arrives only while
// the frame routine takes in events keeps it where that routine opens the
// menu.
void FrameRoutineStep(Game& g);

// Once the end code is set: SfxGameOver and the "Game Over" banner over the
// game's last frame, presented by two flips.
void GameOverStep(Game& g);

// Draws the banner: 75 copies of "Game Over" centred on the screen, a white
// square of offsets -3..3, a near-black one of -2..2, then yellow.
void DrawGameOverBanner();

// The copy of the last frame the banner stands on (an image handle; 0 none).
int LastFrameImage();
