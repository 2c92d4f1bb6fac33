// A stand-in for a running game: the demo's loop with InGame set, so that
// Esc in it opens the pause menu.
#pragma once

// Draws a moving scene each frame and ends the frame with the frame routine
// until the pause menu returns 99. Prints every pause result that is not 0
// ("pause 1", "pause 99") on stdout. Returns 0.
int RunPauseLoop();
