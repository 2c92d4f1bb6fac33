// Screen positions of cave pixels: the camera subtracted, truncated toward
// zero. The difference of the integer and the float camera is formed in
// double, which holds it exactly for every camera value of a game; a
// difference rounded to float could lift a value just below a whole pixel
// onto it.
#pragma once

#include "game/state.h"

inline int ScreenX(int caveX) { return static_cast<int>(static_cast<double>(caveX) - static_cast<double>(scrx)); }
inline int ScreenY(int caveY) { return static_cast<int>(static_cast<double>(caveY) - static_cast<double>(scry)); }
