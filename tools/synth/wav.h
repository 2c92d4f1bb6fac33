// WAV files of the sound generators: 44100 Hz, 16-bit, mono.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kRate = 44100;

// Writes the samples as a PCM WAV file; false when the file cannot be
// written completely.
bool writeWav16(const std::string& path, const std::vector<int16_t>& pcm);

// The gain that brings the loudest sample to level; 0 for silence.
template <class T>
T peakGain(const std::vector<T>& x, T level) {
  T peak = 0;
  for (T v : x) peak = std::max(peak, std::fabs(v));
  return peak > 0 ? level / peak : 0;
}
