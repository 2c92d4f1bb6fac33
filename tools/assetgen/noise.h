// Deterministic hashing, a small random generator and value noise.
#pragma once
#include <cstdint>

uint32_t hash32(uint32_t x);
uint32_t hash3(int x, int y, int seed);
// 0..1 from a lattice point.
float hashf(int x, int y, int seed);

// Smooth value noise, 0..1, with the given cell size; tiles with period
// (in cells) when period > 0.
float valueNoise(float x, float y, float cell, int seed, int period = 0);
// Sum of octaves, normalised to 0..1.
float fbm(float x, float y, float cell, int octaves, int seed, int period = 0);

struct Rng {
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
  uint32_t next();
  float uni();                 // 0..1
  float range(float a, float b);
  int irange(int a, int b);    // inclusive
};
