// First-order filters, run sample by sample.
#pragma once
#include <cmath>

#include "wav.h"

constexpr double kPi = 3.14159265358979323846;

// The smoothing factor of a one-pole low-pass with the given cut-off (Hz).
inline double onePoleCoef(double cutoff) { return 1.0 - std::exp(-2.0 * kPi * cutoff / kRate); }

// One-pole low-pass: moves a fraction a (0..1, 1 = open) of the way to each
// input; its high-pass is what the low-pass leaves out.
template <class T>
struct OnePole {
  T y = 0;
  T low(T x, T a) {
    y += (x - y) * a;
    return y;
  }
  T high(T x, T a) { return x - low(x, a); }
};

// Leaky differentiator: a high-pass whose factor k (0 = open) sets how fast
// a steady level leaks away.
struct LeakyHighPass {
  float prev = 0, out = 0;
  float step(float x, float k) {
    out = (1 - k) * (out + x - prev);
    prev = x;
    return out;
  }
};
