// PNG decoding of every colour type to 8-bit RGBA and 8-bit RGB encoding,
// through libpng. No gamma handling: pixel values pass through unchanged.
#include <csetjmp>
#include <cstdio>

#include <png.h>

#include "platform/image_store.h"
#include "platform/writes.h"

namespace plat {
namespace {

// Drops libpng's warnings, so a file that is odd but still readable decodes without printing
// anything.
void png_quiet_warning(png_structp, png_const_charp) {}
// A damaged file is an ordinary failure: no message, back to the setjmp.
[[noreturn]] void png_quiet_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Closes the file on every return from png_load, including the one taken after an error jumps back
// to the setjmp.
struct FileCloser {
    FILE* f;
    ~FileCloser() {
        if (f) std::fclose(f);
    }
};

}  // namespace

// The outputs are cleared first and filled only after the last libpng call, so a failed load
// leaves a size of 0 x 0 and no pixels. hadAlpha is also true for a file whose transparency comes
// from a tRNS chunk instead of an alpha channel.
bool png_load(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba, bool& hadAlpha) {
    w = h = 0;
    hadAlpha = false;
    rgba.clear();
    FileCloser fc{std::fopen(path.c_str(), "rb")};
    if (!fc.f) return false;
    unsigned char sig[8];
    if (std::fread(sig, 1, 8, fc.f) != 8 || png_sig_cmp(sig, 0, 8) != 0) return false;

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, png_quiet_error, png_quiet_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Both vectors are declared before the setjmp, so an error jump does not skip their
    // destructors; they are freed by the ordinary return below.
    std::vector<png_bytep> rows;
    std::vector<uint8_t> pixels;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, fc.f);
    // The signature check has already consumed these 8 bytes; without this call libpng would look
    // for the signature again in the middle of the file.
    png_set_sig_bytes(png, 8);
    // Guard against absurd sizes in damaged files.
    png_set_user_limits(png, 16384, 16384);
    png_read_info(png, info);

    png_uint_32 pw = png_get_image_width(png, info);
    png_uint_32 ph = png_get_image_height(png, info);
    int type = png_get_color_type(png, info);
    int depth = png_get_bit_depth(png, info);
    bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    bool alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || trns;

    // Each colour type is brought to four 8-bit channels. A 1-bit grey pixel of value 1 becomes
    // 255, then 255,255,255, then gains alpha 255; a palette index becomes RGB, with alpha from
    // tRNS if there is one.
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (trns) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!alpha) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The rows below are spaced pw * 4 bytes apart, 400 for a width of 100, so a longer row would
    // write past its slot. The error goes through the setjmp above, which frees the structs.
    if (png_get_rowbytes(png, info) != (size_t)pw * 4) png_error(png, "unexpected row size");

    pixels.resize((size_t)pw * ph * 4);
    rows.resize(ph);
    for (png_uint_32 y = 0; y < ph; ++y) rows[y] = pixels.data() + (size_t)y * pw * 4;
    png_read_image(png, rows.data());
    // Reads on to the end chunk, so a file cut off after its pixels still fails before the outputs
    // are set.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    w = (int)pw;
    h = (int)ph;
    hadAlpha = alpha;
    rgba.swap(pixels);
    return true;
}

namespace {

// Output hook of png_write_fd. The io pointer is the address of that function's fd parameter,
// which outlives every write; a failed write jumps to its setjmp.
void png_fd_write(png_structp png, png_bytep data, png_size_t size) {
    const int fd = *static_cast<int*>(png_get_io_ptr(png));
    if (!WriteAll(fd, reinterpret_cast<const char*>(data), size)) png_error(png, "write failed");
}

// Nothing is buffered here. The empty function is still needed: given null, libpng would use its
// default flush, which takes the io pointer for a FILE*.
void png_fd_flush(png_structp) {}

// Encodes the rows as an 8-bit RGB PNG onto `fd`; false when anything failed.
bool png_write_fd(int fd, int w, int h, std::vector<png_bytep>& rows, int compression) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_quiet_error, png_quiet_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &fd, png_fd_write, png_fd_flush);
    png_set_compression_level(png, compression);
    png_set_IHDR(png, info, (png_uint_32)w, (png_uint_32)h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

// Alpha is dropped, not blended, so a fully transparent pixel keeps its stored colour. Compression
// is clamped to 0 .. 9, which makes -1 mean stored without compression, not zlib's default level.
bool png_save(const std::string& path, int w, int h, const uint8_t* rgba, int compression) {
    if (w <= 0 || h <= 0 || !rgba || path.empty()) return false;
    if (compression < 0) compression = 0;
    if (compression > 9) compression = 9;
    std::vector<uint8_t> rgb((size_t)w * h * 3);
    for (size_t i = 0, n = (size_t)w * h; i < n; ++i) {
        rgb[i * 3] = rgba[i * 4];
        rgb[i * 3 + 1] = rgba[i * 4 + 1];
        rgb[i * 3 + 2] = rgba[i * 4 + 2];
    }
    std::vector<png_bytep> rows((size_t)h);
    for (int y = 0; y < h; ++y) rows[(size_t)y] = rgb.data() + (size_t)y * w * 3;

    // Through a temporary beside the target, renamed over it only when the
    // whole picture was written: a failed write leaves the target as it was.
    return ReplaceFile(path, [&](int fd) { return png_write_fd(fd, w, h, rows, compression); }, false) != 0;
}

}  // namespace plat
