// Helpers of the audio tests: tones written as WAV files, sample files read
// back, and the amplitude of one frequency in a stretch of samples.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/platform/wav_bytes.h"

namespace snd {

inline std::string scratch(const std::string& name) {
    // Per process: ctest runs the cases side by side.
    return std::string(TEST_BINARY_DIR) + "/realplatform_" + std::to_string(getpid()) + "_" + name;
}

// A sine tone of `hz` at full scale `amp`, PCM `bits` (8 or 16), mono or stereo.
inline std::string writeTone(const std::string& name, double hz, double seconds, int rate = 44100,
                             int bits = 16, int channels = 1, double amp = 16000) {
    int frames = static_cast<int>(seconds * rate);
    std::string data;
    for (int i = 0; i < frames; ++i) {
        double v = amp * std::sin(2 * M_PI * hz * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                data.push_back(static_cast<char>(static_cast<uint8_t>(128 + std::lrint(v / 256))));
            } else {
                auto s = static_cast<int16_t>(std::lrint(v));
                data.push_back(static_cast<char>(s & 0xFF));
                data.push_back(static_cast<char>((s >> 8) & 0xFF));
            }
        }
    }
    const std::string f = wav::PcmFile(channels, rate, bits, data);
    std::string path = scratch(name);
    FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(f.data(), 1, f.size(), out);
    std::fclose(out);
    return path;
}

inline std::vector<uint8_t> readFile(const std::string& path) {
    std::vector<uint8_t> b;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return b;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) b.insert(b.end(), buf, buf + n);
    std::fclose(f);
    return b;
}

// Interleaved stereo samples as floats in 16-bit units.
struct Stereo {
    std::vector<float> left, right;
    int rate = 44100;
    size_t size() const { return left.size(); }
};

inline Stereo fromS16(const uint8_t* p, size_t bytes, int rate) {
    Stereo s;
    s.rate = rate;
    for (size_t i = 0; i + 4 <= bytes; i += 4) {
        s.left.push_back(static_cast<float>(static_cast<int16_t>(p[i] | (p[i + 1] << 8))));
        s.right.push_back(static_cast<float>(static_cast<int16_t>(p[i + 2] | (p[i + 3] << 8))));
    }
    return s;
}

// Raw s16 stereo, as SDL's disk driver writes it.
inline Stereo readRaw(const std::string& path) {
    auto b = readFile(path);
    return fromS16(b.data(), b.size(), 44100);
}

// A stereo WAV of 16-bit integers or 32-bit floats (plain or extensible).
inline Stereo readWav(const std::string& path) {
    auto b = readFile(path);
    Stereo s;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0) return s;
    auto le32 = [&](size_t at) { return uint32_t(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16)) | (uint32_t(b[at + 3]) << 24); };
    auto le16 = [&](size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); };
    int format = 0, channels = 0, bits = 0, rate = 0;
    for (size_t pos = 12; pos + 8 <= b.size();) {
        uint32_t size = le32(pos + 4);
        size_t body = pos + 8;
        if (std::memcmp(&b[pos], "fmt ", 4) == 0) {
            format = le16(body);
            channels = le16(body + 2);
            rate = static_cast<int>(le32(body + 4));
            bits = le16(body + 14);
            if (format == 0xFFFE) format = le16(body + 24);
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            size_t end = std::min(b.size(), body + size);
            if (size == 0 || size == 0xFFFFFFFF) end = b.size();  // header not finished
            size_t frame = static_cast<size_t>(channels * bits / 8);
            s.rate = rate;
            for (size_t i = body; frame && i + frame <= end; i += frame) {
                float v[2] = {0, 0};
                for (int c = 0; c < std::min(channels, 2); ++c) {
                    size_t at = i + static_cast<size_t>(c * bits / 8);
                    if (format == 3 && bits == 32) {
                        float f;
                        uint32_t u = le32(at);
                        std::memcpy(&f, &u, 4);
                        v[c] = f * 32767.0f;
                    } else if (bits == 16) {
                        v[c] = static_cast<int16_t>(le16(at));
                    }
                }
                if (channels == 1) v[1] = v[0];
                s.left.push_back(v[0]);
                s.right.push_back(v[1]);
            }
            break;
        }
        pos = body + size + (size & 1);
    }
    return s;
}

// First and one past the last sample of either channel louder than `level`.
inline bool loudSpan(const Stereo& s, size_t& first, size_t& end, float level = 200) {
    first = end = 0;
    bool any = false;
    for (size_t i = 0; i < s.size(); ++i)
        if (std::fabs(s.left[i]) > level || std::fabs(s.right[i]) > level) {
            if (!any) first = i;
            end = i + 1;
            any = true;
        }
    return any;
}

// The loud stretches [first, end) separated by at least `gap` quiet samples.
inline std::vector<std::pair<size_t, size_t>> loudSpans(const Stereo& s, size_t gap = 2000,
                                                        float level = 200) {
    std::vector<std::pair<size_t, size_t>> spans;
    for (size_t i = 0; i < s.size(); ++i) {
        if (std::fabs(s.left[i]) <= level && std::fabs(s.right[i]) <= level) continue;
        if (spans.empty() || i - spans.back().second > gap) spans.push_back({i, i + 1});
        else spans.back().second = i + 1;
    }
    return spans;
}

// Amplitude of the sine of `hz` in samples [from, from + n).
inline double amplitude(const std::vector<float>& x, size_t from, size_t n, double hz, int rate) {
    double re = 0, im = 0;
    for (size_t i = 0; i < n && from + i < x.size(); ++i) {
        double ph = 2 * M_PI * hz * static_cast<double>(i) / rate;
        re += x[from + i] * std::cos(ph);
        im -= x[from + i] * std::sin(ph);
    }
    return 2 * std::sqrt(re * re + im * im) / static_cast<double>(n);
}

inline double peak(const std::vector<float>& x) {
    double p = 0;
    for (float v : x) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

}  // namespace snd
