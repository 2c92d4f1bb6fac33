// The bytes of a PCM WAV file, for tests that load sounds from disk.
#pragma once

#include <cstdint>
#include <string>

namespace wav {

// The 44-byte RIFF header of `data` (interleaved little-endian samples),
// followed by the data itself.
inline std::string PcmFile(int channels, int rate, int bits, const std::string& data) {
    std::string f;
    auto u32 = [&f](uint32_t v) {
        for (int i = 0; i < 4; ++i) f.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&f](uint32_t v) {
        f.push_back(static_cast<char>(v & 0xFF));
        f.push_back(static_cast<char>((v >> 8) & 0xFF));
    };
    f = "RIFF";
    u32(static_cast<uint32_t>(36 + data.size()));
    f += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<uint32_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * bits / 8));
    u16(static_cast<uint32_t>(channels * bits / 8));
    u16(static_cast<uint32_t>(bits));
    f += "data";
    u32(static_cast<uint32_t>(data.size()));
    f += data;
    return f;
}

}  // namespace wav
