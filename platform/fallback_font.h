// The built-in 8 x 16 bitmap font: one byte per row, bit 7 the leftmost
// pixel, for the 256 Latin-1 codes (control codes are empty).
#pragma once

#include <cstdint>

namespace plat {
constexpr int kFallbackW = 8;
constexpr int kFallbackH = 16;
extern const uint8_t kFallbackGlyphs[256][16];
}  // namespace plat
