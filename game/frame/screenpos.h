// Screen positions of cave pixels: the camera subtracted, truncated toward
// zero, exactly for every camera (a camera easing toward 0 comes within a
// few subnormals of it). The difference is formed in double with its
// rounding error (an exact two-sum); only when the rounded difference lands
// on a whole number can the error move the truncation, and then its sign
// decides. So a value just below a whole pixel is never lifted onto it.
#pragma once

#include <cmath>

#include "game/state.h"

// trunc(a - b) of the exact difference, for finite a and b of a game's range
// (below 2^31 in size).
inline int TruncatedDifference(double a, double b) {
    const double d = a - b;
    const double bb = d - a;
    const double err = (a - (d - bb)) + (-b - bb);  // a - b == d + err exactly
    const double whole = std::trunc(d);
    if (err == 0 || whole != d) return static_cast<int>(whole);
    if (d > 0) return static_cast<int>(err < 0 ? d - 1 : d);
    if (d < 0) return static_cast<int>(err > 0 ? d + 1 : d);
    return 0;
}

inline int ScreenX(int caveX) { return TruncatedDifference(caveX, scrx); }
inline int ScreenY(int caveY) { return TruncatedDifference(caveY, scry); }

// For a float cave position less a small integer offset (a particle's
// corner, offset 4): exact for every camera whenever the position less the
// offset is exact in double, which for offsets below 8 holds at 0 and at
// every position 2^-25 or more away from 0. Closer to 0 than that (a place
// no spark of a cave pixel reaches) the offset's subtraction may round.
inline int ScreenXOf(float caveX, int offset) { return TruncatedDifference(double(caveX) - offset, scrx); }
inline int ScreenYOf(float caveY, int offset) { return TruncatedDifference(double(caveY) - offset, scry); }
