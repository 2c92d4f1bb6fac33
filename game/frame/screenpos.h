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

// The other placements keep the arithmetic their own steps are given, in
// one place here. They agree with the exact ones above except for a camera
// within 2^-15 of 0 (where the camera eases to when its target is 0), whose
// difference from a cave position may round; a value just below a whole
// pixel then lands on it. Do not turn them into ScreenX: the pixels move.

// The camera subtracted in double, the difference rounded and not
// truncated: the particles' edge test, the attracted gems' target.
inline double RealScreenX(double caveX) { return caveX - static_cast<double>(scrx); }
inline double RealScreenY(double caveY) { return caveY - static_cast<double>(scry); }

// That difference truncated toward zero: the enemies' screen corner, their
// touch test, the popups of shots and strikes.
inline int RoundedScreenX(int caveX) { return static_cast<int>(RealScreenX(caveX)); }
inline int RoundedScreenY(int caveY) { return static_cast<int>(RealScreenY(caveY)); }

// That difference with `then` added after it, truncated toward zero: the
// gem popup over the box's centre (then 32), a badge card's growing icon
// (then minus its growth), a shot's combo popup (then -30).
inline int RoundedScreenXThen(double caveX, double then) { return static_cast<int>(RealScreenX(caveX) + then); }
inline int RoundedScreenYThen(double caveY, double then) { return static_cast<int>(RealScreenY(caveY) + then); }

// In 32-bit float, not truncated: the pulse ring's centre and where a pulled
// gem starts (a float difference of floats; the integer is below 2^24 and
// converts exactly).
inline float FloatScreenX(int caveX) { return static_cast<float>(caveX) - scrx; }
inline float FloatScreenY(int caveY) { return static_cast<float>(caveY) - scry; }
