#include "main/gamecall.h"

// Stand-in until the game's own entry exists: returns at once, so a start
// button on the title screen comes straight back to it. To be replaced by
// the game layer's PlayGame.
void RunOneGame() {}
