/*
 * Builds the file in memory, a 44-byte header and then the samples, each value split into bytes
 * low end first, and writes it in one call.
 */
#include "wav.h"

#include "platform/writes.h"

#include <cstdio>

bool writeWav16(const std::string& path, const std::vector<int16_t>& pcm) {
  std::string d;
  auto u16 = [&](uint16_t v) {
    d += char(v & 255);
    d += char(v >> 8);
  };
  auto u32 = [&](uint32_t v) {
    u16(uint16_t(v & 0xffff));
    u16(uint16_t(v >> 16));
  };
  uint32_t bytes = uint32_t(pcm.size() * 2);
  d.reserve(44 + bytes);
  d += "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36.
  u32(36 + bytes);
  d += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  d += "data";
  u32(bytes);
  for (int16_t s : pcm) u16(uint16_t(s));
  FILE* f = OpenStreamForWriting(path);
  if (!f) return false;
  bool ok = std::fwrite(d.data(), 1, d.size(), f) == d.size();
  return std::fclose(f) == 0 && ok;
}
