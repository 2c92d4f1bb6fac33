/*
 * Draws numbers from one 32-bit xorshift state; each draw advances it once.
 */
#include "rng.h"

Rng Rng::fromState(uint32_t state) {
  Rng r(0);
  r.s = state;
  return r;
}

uint32_t Rng::next() {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

// Dropping 8 bits leaves 24, which a float holds exactly, so the result stays below 1.
float Rng::uni() { return (next() >> 8) * (1.0f / 16777216.0f); }
float Rng::range(float a, float b) { return a + (b - a) * uni(); }
int Rng::irange(int a, int b) { return a + int(next() % uint32_t(b - a + 1)); }
double Rng::bipolar() { return (next() / 4294967295.0) * 2.0 - 1.0; }
