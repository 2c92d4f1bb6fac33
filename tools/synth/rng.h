// A small reproducible random generator (xorshift32).
#pragma once
#include <cstdint>

struct Rng {
  uint32_t s;
  // Scrambles the seed, so that neighbouring seeds start far apart.
  explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
  // Starts from the given state itself (it must not be 0).
  static Rng fromState(uint32_t state);
  uint32_t next();
  float uni();                 // 0..1
  float range(float a, float b);
  int irange(int a, int b);    // inclusive
  double bipolar();            // -1..1 in double, from all 32 bits
};
