// Images in memory: PNG decoding of every colour type, strips, flags,
// handles, pixel access, pixmaps and PNG saving.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <unistd.h>

#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/platform/scratch_dir.h"
#include "tests/platform/test_png.h"

namespace {

// Writes small PNG files into a scratch directory, loads them back through the platform's image
// and pixmap calls, and compares pixels and sizes with worked-out values. Images and pixmaps are
// int handles, and 0 is the answer to a failed load, creation or grab. Colours travel as
// 0xAARRGGBB words through pixel(), while raw buffers hold bytes in R, G, B, A order, so a test
// that mixes the two also checks the conversion. Buffers are reached by locking an image, and each
// lock used for access is followed by an unlock.
class Images : public ScratchDirTest {
protected:
    Images() : ScratchDirTest("plat_img_") {}
};

// Needs a live handle and an existing frame, because the locked pointer goes unchecked into the
// read. The image's own width serves as the row length that turns x and y into an offset.
uint32_t pixel(int image, int x, int y, int frame = 0) {
    uint8_t* p = LockImage(image, frame, true, false);
    uint32_t v = ReadPixelARGB(p, ImageWidth(image), x, y);
    UnlockImage(image, frame);
    return v;
}

// A 2 x 1 picture per colour type; the expected ARGB of both pixels when
// loaded unmasked (flags 0) and masked (flags 1).
TEST_F(Images, EveryColourType) {
    using testpng::Fixture;
    struct Case {
        const char* name;
        Fixture png;
        uint32_t p0, p1;              // flags 0
        uint32_t m0, m1;              // flags 1 (masked)
    };
    // The samples 0 and 1 are palette indices; entry 1, {10, 20, 30}, comes back as 0x0A141E.
    Fixture palette{PNG_COLOR_TYPE_PALETTE, 8, 2, 1, {0, 1}, {{0, 0, 0}, {10, 20, 30}}};
    Fixture paletteT = palette;
    // One alpha per palette entry: index 1 gets 100, which is the 0x64 in the expected 0x640A141E.
    // Index 0 is black with alpha 255 and stays opaque even in the masked load.
    paletteT.trnsPalette = {255, 100};
    Fixture pal2{PNG_COLOR_TYPE_PALETTE, 2, 2, 1, {1, 0}, {{0, 0, 0}, {200, 100, 50}}};
    Fixture grayT{PNG_COLOR_TYPE_GRAY, 8, 2, 1, {7, 0}};
    grayT.trnsColor = true;
    // Gray 7 is the transparent key, so the first pixel keeps its colour and loses its alpha:
    // 0x00070707. The black second pixel stays opaque in both loads.
    grayT.trns.gray = 7;
    // Masking turns pure black into 0x00000000 only where the PNG brings no transparency of its
    // own; the rows with alpha or trns expect the same pixels from both loads. Narrow gray samples
    // are stretched to eight bits, so 4-bit 8 becomes 8 * 17 = 0x88. Of 16-bit samples the high
    // byte is kept, so 0x1234 becomes 0x12.
    const Case cases[] = {
        {"gray8", {PNG_COLOR_TYPE_GRAY, 8, 2, 1, {0, 128}}, 0xFF000000, 0xFF808080, 0x00000000, 0xFF808080},
        {"gray1", {PNG_COLOR_TYPE_GRAY, 1, 2, 1, {1, 0}}, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0x00000000},
        {"gray4", {PNG_COLOR_TYPE_GRAY, 4, 2, 1, {15, 8}}, 0xFFFFFFFF, 0xFF888888, 0xFFFFFFFF, 0xFF888888},
        {"gray16", {PNG_COLOR_TYPE_GRAY, 16, 2, 1, {0x1234, 0}}, 0xFF121212, 0xFF000000, 0xFF121212, 0x00000000},
        {"gray+trns", grayT, 0x00070707, 0xFF000000, 0x00070707, 0xFF000000},
        {"grayalpha", {PNG_COLOR_TYPE_GRAY_ALPHA, 8, 2, 1, {50, 200, 0, 0}}, 0xC8323232, 0x00000000, 0xC8323232,
         0x00000000},
        {"grayalpha16", {PNG_COLOR_TYPE_GRAY_ALPHA, 16, 2, 1, {0xFF00, 0x8000, 0, 0xFFFF}}, 0x80FFFFFF, 0xFF000000,
         0x80FFFFFF, 0xFF000000},
        {"palette", palette, 0xFF000000, 0xFF0A141E, 0x00000000, 0xFF0A141E},
        {"palette2bit", pal2, 0xFFC86432, 0xFF000000, 0xFFC86432, 0x00000000},
        {"palette+trns", paletteT, 0xFF000000, 0x640A141E, 0xFF000000, 0x640A141E},
        {"rgb", {PNG_COLOR_TYPE_RGB, 8, 2, 1, {1, 2, 3, 0, 0, 0}}, 0xFF010203, 0xFF000000, 0xFF010203, 0x00000000},
        {"rgb16", {PNG_COLOR_TYPE_RGB, 16, 2, 1, {0xFFFF, 0x8080, 0x0101, 0, 0, 0}}, 0xFFFF8001, 0xFF000000,
         0xFFFF8001, 0x00000000},
        {"rgba", {PNG_COLOR_TYPE_RGBA, 8, 2, 1, {1, 2, 3, 4, 0, 0, 0, 255}}, 0x04010203, 0xFF000000, 0x04010203,
         0xFF000000},
        {"rgba16", {PNG_COLOR_TYPE_RGBA, 16, 2, 1, {0xAB00, 0, 0, 0xFFFF, 0, 0, 0, 0}}, 0xFFAB0000, 0x00000000,
         0xFFAB0000, 0x00000000},
    };
    for (const auto& c : cases) {
        std::string p = path(std::string(c.name) + ".png");
        ASSERT_TRUE(testpng::write(p, c.png)) << c.name;
        int plain = LoadImage(p, 0);
        int masked = LoadImage(p, MASKEDIMAGE);
        // These must stop the test, since pixel() on handle 0 would read through a null pointer.
        ASSERT_NE(plain, 0) << c.name;
        ASSERT_NE(masked, 0) << c.name;
        EXPECT_EQ(ImageWidth(plain), 2);
        EXPECT_EQ(ImageHeight(plain), 1);
        EXPECT_EQ(pixel(plain, 0, 0), c.p0) << c.name;
        EXPECT_EQ(pixel(plain, 1, 0), c.p1) << c.name;
        EXPECT_EQ(pixel(masked, 0, 0), c.m0) << c.name;
        EXPECT_EQ(pixel(masked, 1, 0), c.m1) << c.name;
    }
}

TEST_F(Images, BrokenOrMissingFilesGiveZero) {
    EXPECT_EQ(LoadImage(path("missing.png")), 0);
    int f = WriteFile(path("junk.png"));
    // The literal begins with the eight-byte PNG signature, so a look at the signature alone would
    // not be enough to refuse it.
    WriteString(f, "\x89PNG\r\n\x1a\n garbage that is not a png stream at all");
    CloseFile(f);
    EXPECT_EQ(LoadImage(path("junk.png")), 0);
    EXPECT_EQ(LoadAnimImage(path("junk.png"), 1, 1, 0, 1), 0);
    EXPECT_EQ(LoadPixmapPNG(path("junk.png")), 0);
    // Opening and closing without a write leaves a file of zero length.
    f = WriteFile(path("empty.png"));
    CloseFile(f);
    EXPECT_EQ(LoadImage(path("empty.png")), 0);
    // A truncated real file.
    std::vector<uint8_t> px(16 * 16 * 4, 200);
    ASSERT_TRUE(testpng::write_rgba(path("ok.png"), 16, 16, px));
    std::string cut = path("cut.png");
    // The signature and the IHDR chunk take 8 + 25 = 33 bytes, so a cut at 60 keeps a whole header
    // with a plausible size and loses the picture data after it. The quotes keep the shell from
    // splitting the paths.
    std::system(("head -c 60 '" + path("ok.png") + "' > '" + cut + "'").c_str());
    EXPECT_EQ(LoadImage(cut), 0);
}

TEST_F(Images, StripsAreCutRowByRow) {
    // 3 x 2 cells of 2 x 2 pixels, plus one spare column and row that no
    // whole cell covers. Cell k has red = k + 1.
    const int w = 7, h = 5;
    std::vector<uint8_t> px((size_t)w * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[((size_t)y * w + x) * 4];
            // Pixel (3, 2) is in cell (2 / 2) * 3 + 3 / 2 = 4 and gets red 5. The spare column and
            // row get red 100, which no frame may show.
            int cell = (x < 6 && y < 4) ? (y / 2) * 3 + x / 2 : 99;
            p[0] = (uint8_t)(cell + 1);
            p[3] = 255;
        }
    ASSERT_TRUE(testpng::write_rgba(path("strip.png"), w, h, px));
    struct Case { int first, count; bool ok; };
    // A range is good when it is not empty and first + count is at most 6: {2, 4} ends exactly on
    // the last cell, {0, 7} runs one over and {6, 1} starts past the end.
    const Case cases[] = {{0, 6, true}, {2, 4, true}, {0, 7, false}, {5, 1, true}, {6, 1, false}, {0, 0, false}};
    for (const auto& c : cases) {
        int img = LoadAnimImage(path("strip.png"), 2, 2, c.first, c.count, 0);
        EXPECT_EQ(img != 0, c.ok) << c.first << "+" << c.count;
        if (!img) continue;
        EXPECT_EQ(ImageFrames(img), c.count);
        EXPECT_EQ(ImageWidth(img), 2);
        // Frames count from 0 within the strip, not the picture: with first = 2, frame 0 is cell 2
        // and has red 3.
        for (int k = 0; k < c.count; ++k)
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 2; ++x) EXPECT_EQ((pixel(img, x, y, k) >> 16) & 0xFF, (uint32_t)(c.first + k + 1));
    }
    EXPECT_EQ(LoadAnimImage(path("strip.png"), 0, 2, 0, 1), 0);
    EXPECT_EQ(LoadAnimImage(path("strip.png"), 8, 2, 0, 1), 0);  // wider than the picture
}

TEST_F(Images, FlagsAndHandles) {
    std::vector<uint8_t> px(4 * 6 * 4, 255);
    ASSERT_TRUE(testpng::write_rgba(path("p.png"), 4, 6, px));
    int a = LoadImage(path("p.png"));
    EXPECT_EQ(ImageFlagsOf(a), MASKEDIMAGE | FILTEREDIMAGE);  // -1 stands for 3
    float hx, hy;
    ImageHandleOf(a, hx, hy);
    EXPECT_EQ(hx, 0);
    EXPECT_EQ(hy, 0);
    AutoMidHandle(true);
    // Loaded while AutoMidHandle is on, the 4 x 6 picture starts with its handle at half its size,
    // (2, 3).
    int b = LoadImage(path("p.png"), 0);
    ImageHandleOf(b, hx, hy);
    EXPECT_EQ(hx, 2);
    EXPECT_EQ(hy, 3);
    // The odd size shows that halves are kept as fractions, and the flags that a created image
    // also carries DYNAMICIMAGE.
    int c = CreateImage(5, 3, 2, -1);
    ImageHandleOf(c, hx, hy);
    EXPECT_EQ(hx, 2.5f);
    EXPECT_EQ(hy, 1.5f);
    EXPECT_EQ(ImageFlagsOf(c), MASKEDIMAGE | FILTEREDIMAGE | DYNAMICIMAGE);
    AutoMidHandle(false);
    SetImageHandle(a, 1, 2);
    ImageHandleOf(a, hx, hy);
    EXPECT_EQ(hx, 1);
    EXPECT_EQ(hy, 2);
    MidHandleImage(a);
    ImageHandleOf(a, hx, hy);
    EXPECT_EQ(hx, 2);
}

TEST_F(Images, CreatedImagesStartTransparentAndTakeWrites) {
    int img = CreateImage(256, 256, 1, -1);
    ASSERT_NE(img, 0);
    uint8_t* buf = LockImage(img);
    ASSERT_NE(buf, nullptr);
    EXPECT_EQ(ReadPixelARGB(buf, 256, 10, 10), 0u);
    WritePixelARGB(buf, 256, 10, 10, 0x55000000u);
    WritePixelARGB(buf, 256, 255, 255, 0xFF009900u);
    // Without clipping, x = 256 in row 0 would land on the first pixel of row 1, and x = -1 four
    // bytes before the buffer.
    WritePixelARGB(buf, 256, 256, 0, 0xFFFFFFFFu);  // outside: ignored
    WritePixelARGB(buf, 256, -1, 0, 0xFFFFFFFFu);
    UnlockImage(img);
    EXPECT_EQ(pixel(img, 10, 10), 0x55000000u);
    EXPECT_EQ(pixel(img, 255, 255), 0xFF009900u);
    // Byte (10 * 256 + 10) * 4 + 3 = 10283 is the alpha of pixel (10, 10). The pointer is read
    // after the unlock, so the test also relies on the buffer staying in place.
    EXPECT_EQ(buf[(10 * 256 + 10) * 4 + 3], 0x55);  // RGBA byte order
    EXPECT_EQ(LockImage(img, 1), nullptr);
    EXPECT_EQ(CreateImage(0, 5), 0);
    EXPECT_EQ(CreateImage(5, 5, 0), 0);
}

TEST_F(Images, HandleZeroAndStaleHandlesAreNoOps) {
    int img = CreateImage(4, 4);
    FreeImage(img);
    // Zero, a negative number, a handle freed just above and a number far from the others all go
    // through the same calls.
    for (int h : {0, -3, img, 999}) {
        EXPECT_EQ(ImageWidth(h), 0);
        EXPECT_EQ(ImageHeight(h), 0);
        EXPECT_EQ(ImageFrames(h), 0);
        EXPECT_EQ(LockImage(h), nullptr);
        UnlockImage(h);
        SetImageHandle(h, 1, 1);
        MidHandleImage(h);
        DrawImage(h, 10, 10);
        GrabImage(h, 0, 0);
        FreeImage(h);
        EXPECT_EQ(PixmapWidth(h), 0);
        EXPECT_EQ(PixmapPixels(h), nullptr);
        EXPECT_EQ(SavePixmapPNG(h, path("x.png")), 0);
        FreePixmap(h);
        SetImageFont(h);
        EXPECT_EQ(GetImageFont(), 0);
        FreeImageFont(h);
    }
    // DrawImage ran for each bad handle, yet no draw may have been recorded; likewise no save may
    // have left a file.
    EXPECT_TRUE(headless::Draws().empty());
    EXPECT_EQ(FileType(path("x.png")), 0);
    EXPECT_EQ(CreateImage(4, 4) != img, true);  // handles are not reused
}

TEST_F(Images, SaveAndLoadRoundTrip) {
    int pm = CreatePixmap(33, 17);
    uint8_t* p = PixmapPixels(pm);
    // The factors 7 and 13 make red and green wrap at 256 at different rates, so swapped channels
    // or shifted rows show up. At i = 37 red is 259 - 256 = 3.
    for (int i = 0; i < 33 * 17; ++i) {
        p[i * 4] = (uint8_t)(i * 7);
        p[i * 4 + 1] = (uint8_t)(i * 13);
        p[i * 4 + 2] = (uint8_t)(i >> 2);
        p[i * 4 + 3] = (uint8_t)(i & 1 ? 0 : 77);  // dropped on save
    }
    ASSERT_EQ(SavePixmapPNG(pm, path("rt.png")), 1);
    // 8-bit RGB without alpha.
    FILE* f = std::fopen(path("rt.png").c_str(), "rb");
    // 33 bytes are the signature (8) and the IHDR chunk (25). Width is at 16 and height at 20,
    // which puts the bit depth at 24 and the colour type at 25.
    unsigned char head[33];
    ASSERT_EQ(std::fread(head, 1, 33, f), 33u);
    std::fclose(f);
    EXPECT_EQ(head[24], 8);  // bit depth
    EXPECT_EQ(head[25], 2);  // colour type RGB
    // The zlib stream header names the compression level: deflate in the
    // low nibble of the first byte, and level flag 3 ("maximum", what level
    // 9 writes) in the top two bits of the second.
    int f2 = ReadFile(path("rt.png"));
    std::string bytes;
    while (!Eof(f2)) bytes.push_back((char)ReadByte(f2));
    CloseFile(f2);
    // The chunk's data starts right after its four-letter name, so idat + 4 and idat + 5 are the
    // two zlib header bytes.
    size_t idat = bytes.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    EXPECT_EQ((unsigned char)bytes[idat + 4] & 0x0F, 8);
    EXPECT_EQ((unsigned char)bytes[idat + 5] >> 6, 3);
    int back = LoadPixmapPNG(path("rt.png"));
    ASSERT_NE(back, 0);
    EXPECT_EQ(PixmapWidth(back), 33);
    EXPECT_EQ(PixmapHeight(back), 17);
    const uint8_t* q = PixmapPixels(back);
    for (int i = 0; i < 33 * 17; ++i) {
        ASSERT_EQ(q[i * 4], p[i * 4]);
        ASSERT_EQ(q[i * 4 + 1], p[i * 4 + 1]);
        ASSERT_EQ(q[i * 4 + 2], p[i * 4 + 2]);
        // The file has no alpha channel, so loading fills in 255 whatever the source pixmap held.
        ASSERT_EQ(q[i * 4 + 3], 255);
    }
    EXPECT_EQ(SavePixmapPNG(pm, path("no/dir/x.png")), 0);
}

TEST_F(Images, GrabsReadTheBackBuffer) {
    ASSERT_EQ(Graphics(320, 200), 1);
    headless::SetBackBufferColor(0xFF112233u);
    int pm = GrabPixmap(0, 0, 320, 200);
    ASSERT_NE(pm, 0);
    EXPECT_EQ(PixmapWidth(pm), 320);
    // The pixmap is in R, G, B, A order: byte 0 is the red 0x11 and byte 2 the blue 0x33 of
    // 0xFF112233.
    EXPECT_EQ(PixmapPixels(pm)[0], 0x11);
    EXPECT_EQ(PixmapPixels(pm)[2], 0x33);
    int img = CreateImage(8, 8);
    // The grab takes the image's own 8 x 8 size, and reading (7, 7) checks that it is filled to
    // its far corner.
    GrabImage(img, 4, 4);
    EXPECT_EQ(pixel(img, 7, 7), 0xFF112233u);
    EXPECT_EQ(GrabPixmap(0, 0, 0, 10), 0);
}

}  // namespace
