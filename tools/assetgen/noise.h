// Deterministic hashing and value noise; the random generator Rng comes
// from the shared synth library.
#pragma once
#include <cstdint>

#include "rng.h"

uint32_t hash32(uint32_t x);
uint32_t hash3(int x, int y, int seed);
// 0..1 from a lattice point.
float hashf(int x, int y, int seed);

// Smooth value noise, 0..1, with the given cell size; tiles with period
// (in cells) when period > 0.
float valueNoise(float x, float y, float cell, int seed, int period = 0);
// Sum of octaves, normalised to 0..1.
float fbm(float x, float y, float cell, int octaves, int seed, int period = 0);
