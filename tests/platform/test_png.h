// Writes small PNG fixtures of any colour type for the platform tests.
#pragma once
// Fixtures are written as brace lists that leave the optional members out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <png.h>

namespace testpng {

// Describes a small picture and encodes it through libpng, so that tests can have a PNG of a
// chosen colour type and bit depth. The samples are held one per uint16_t whatever the depth, and
// write packs them into rows of the real depth. write_rgba wraps the common 8-bit RGBA case and
// hands over to write.
struct Fixture {
    int colorType;  // PNG_COLOR_TYPE_*
    int depth;      // 1..16
    int w, h;
    // Must hold w * h * channels values, as write indexes it by position: a 4x3 RGB picture needs
    // 36.
    std::vector<uint16_t> samples;  // channels per pixel, row by row (or palette indices)
    std::vector<png_color> palette;
    std::vector<uint8_t> trnsPalette;  // palette alpha
    // Says whether trns is written as the one transparent colour of a grey or RGB picture.
    bool trnsColor = false;
    png_color_16 trns{};
};

inline bool write(const std::string& path, const Fixture& s) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point with a non-zero result, which ends in
    // the cleanup and false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, s.w, s.h, s.depth, s.colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!s.palette.empty()) png_set_PLTE(png, info, s.palette.data(), (int)s.palette.size());
    if (!s.trnsPalette.empty()) png_set_tRNS(png, info, s.trnsPalette.data(), (int)s.trnsPalette.size(), nullptr);
    if (s.trnsColor) {
        png_color_16 t = s.trns;
        png_set_tRNS(png, info, nullptr, 0, &t);
    }
    // Writes the header, palette and transparency set above, so these must be set before it and
    // the rows must follow it.
    png_write_info(png, info);
    int ch = s.colorType == PNG_COLOR_TYPE_GRAY || s.colorType == PNG_COLOR_TYPE_PALETTE ? 1
             : s.colorType == PNG_COLOR_TYPE_GRAY_ALPHA                                  ? 2
             : s.colorType == PNG_COLOR_TYPE_RGB                                         ? 3
                                                                                          : 4;
    // Rounds up to whole bytes: 3 grey pixels of 4 bits are 12 bits and take 2 bytes.
    size_t rowBytes = ((size_t)s.w * ch * s.depth + 7) / 8;
    std::vector<uint8_t> row(rowBytes);
    for (int y = 0; y < s.h; ++y) {
        // The buffer is reused and depths below 8 are ORed in, so bits of the previous row must go
        // first.
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < s.w; ++x)
            for (int c = 0; c < ch; ++c) {
                uint16_t v = s.samples[((size_t)y * s.w + x) * ch + c];
                size_t i = (size_t)x * ch + c;
                if (s.depth == 16) {
                    // PNG stores 16-bit samples high byte first.
                    row[i * 2] = (uint8_t)(v >> 8);
                    row[i * 2 + 1] = (uint8_t)v;
                } else if (s.depth == 8) {
                    row[i] = (uint8_t)v;
                } else {
                    size_t bit = i * s.depth;
                    // The leftmost sample takes the highest bits. At depth 2, sample 1 starts at
                    // bit 2 and shifts by 8 - 2 - 2 = 4, so 3 becomes 0x30. A value wider than the
                    // depth would spill into its neighbour.
                    row[bit / 8] |= (uint8_t)(v << (8 - s.depth - bit % 8));
                }
            }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

// An 8-bit RGBA picture (r, g, b, a per pixel).
inline bool write_rgba(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    Fixture s{PNG_COLOR_TYPE_RGBA, 8, w, h, {}};
    s.samples.assign(rgba.begin(), rgba.end());
    return write(path, s);
}

}  // namespace testpng
