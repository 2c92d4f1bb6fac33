// The headless game display the developer tools play on: the week folder of
// a scratch copy of the data folder as working folder (tools/playtool/
// scratchdata.h), the game's hooks, a w x h display with its virtual
// resolution, the common assets and the game's images, fixed draw budgets.
#pragma once

// False, with a line on stderr, when the data folder or the display is
// missing. The engine test is not run, so every run draws alike.
bool OpenHeadlessGame(const char* tool, int w, int h);
