/*
 * Produces repeatable noise from 0 to just under 1 by hashing grid corners with a seed, blending
 * smoothly between them and summing finer layers.
 */
#include "noise.h"

#include <cmath>

uint32_t hash32(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

uint32_t hash3(int x, int y, int seed) {
  return hash32(uint32_t(x) * 0x9E3779B1u ^ hash32(uint32_t(y) * 0x85EBCA77u ^ hash32(uint32_t(seed))));
}

// Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
float hashf(int x, int y, int seed) { return (hash3(x, y, seed) >> 8) * (1.0f / 16777216.0f); }

static float fade(float t) { return t * t * (3 - 2 * t); }

float valueNoise(float x, float y, float cell, int seed, int period) {
  float fx = x / cell, fy = y / cell;
  int ix = int(std::floor(fx)), iy = int(std::floor(fy));
  float tx = fade(fx - ix), ty = fade(fy - iy);
  auto at = [&](int a, int b) {
    if (period > 0) {
      // The second modulo handles negatives: with period 8, -1 becomes 7.
      a = ((a % period) + period) % period;
      b = ((b % period) + period) % period;
    }
    return hashf(a, b, seed);
  };
  float v00 = at(ix, iy), v10 = at(ix + 1, iy), v01 = at(ix, iy + 1), v11 = at(ix + 1, iy + 1);
  float a = v00 + (v10 - v00) * tx, b = v01 + (v11 - v01) * tx;
  return a + (b - a) * ty;
}

float fbm(float x, float y, float cell, int octaves, int seed, int period) {
  float sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; o++) {
    sum += amp * valueNoise(x, y, cell, seed + o * 101, period);
    norm += amp;
    amp *= 0.5f;
    cell *= 0.5f;
    // Cells halve as the period doubles, so every octave repeats over the same distance: 16 * 4 =
    // 8 * 8 = 64.
    if (period > 0) period *= 2;
  }
  return sum / norm;
}
