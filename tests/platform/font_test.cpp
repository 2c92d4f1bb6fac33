// Image fonts through FreeType and the built-in fallback font.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

const char* kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// These tests measure a real face, so they depend on a font file installed on the machine.
class Fonts : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        // A skip raised in SetUp also skips the test body, so a missing font does not count as a
        // failure.
        if (FileType(kFace) != 1) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    }
};

TEST_F(Fonts, MeasuringFollowsTheFaceAndSize) {
    int small = LoadImageFont(kFace, 16);
    int big = LoadImageFont(kFace, 32);
    ASSERT_NE(small, 0);
    ASSERT_NE(big, 0);
    SetImageFont(small);
    EXPECT_EQ(GetImageFont(), small);
    // Checks use ranges and ratios rather than exact sizes, as the exact metrics depend on the
    // font and on how it is rendered.
    int hs = TextHeight("x");
    int w1 = TextWidth("Hello"), wi = TextWidth("iiiii"), wm = TextWidth("MMMMM");
    EXPECT_EQ(TextWidth(""), 0);
    EXPECT_EQ(TextHeight(""), hs);  // the line height, whatever the text
    EXPECT_GE(hs, 16);
    EXPECT_LE(hs, 24);
    EXPECT_LT(wi, wm);  // proportional face
    // Width is the plain sum of the characters' advances, with no adjustment where the two halves
    // meet.
    EXPECT_EQ(TextWidth("HelloHello"), 2 * w1);
    EXPECT_GT(TextWidth("\xE9"), 0);  // Latin-1 byte as a code point
    // The accented letter is as wide as "e" in this face, which shows that the byte was looked up
    // as its own character and not replaced by a placeholder.
    EXPECT_EQ(TextWidth("\xE9"), TextWidth("e"));
    EXPECT_EQ(TextWidth("\x01\x7F"), 0);  // control codes take no room
    SetImageFont(big);
    // The tolerance leaves room for rounding done separately at each size.
    EXPECT_NEAR(TextHeight("x"), 2 * hs, 3);
    EXPECT_NEAR(TextWidth("Hello"), 2 * w1, 3);
}

TEST_F(Fonts, StylesChangeTheGlyphs) {
    int plain = LoadImageFont(kFace, 24, SMOOTHFONT);
    // Style flags combine by OR; the bold face must come out wider for the same text.
    int bold = LoadImageFont(kFace, 24, SMOOTHFONT | BOLDFONT);
    SetImageFont(plain);
    int wp = TextWidth("Wide words");
    SetImageFont(bold);
    EXPECT_GT(TextWidth("Wide words"), wp);
}

TEST_F(Fonts, FallbackFontForFontZeroAndFailedLoads) {
    EXPECT_EQ(LoadImageFont("/no/such/font.ttf", 20), 0);
    // An existing file that is no font must fail just like a missing one. The folder macro joins
    // the literal at compile time.
    EXPECT_EQ(LoadImageFont(TEST_SOURCE_DIR "/CMakeLists.txt", 20), 0);  // not a font
    EXPECT_EQ(LoadImageFont(kFace, 0), 0);
    SetImageFont(0);
    // The built-in font has fixed cells of 8 x 16, so three characters take 24 and two take 16,
    // bytes above 127 included.
    EXPECT_EQ(TextWidth("abc"), 24);
    EXPECT_EQ(TextHeight("abc"), 16);
    EXPECT_EQ(TextWidth("\xE9\xFF"), 16);
    int f = LoadImageFont(kFace, 40);
    SetImageFont(f);
    // Freeing the selected font must also deselect it, or later text calls would use a dead
    // handle.
    FreeImageFont(f);
    EXPECT_EQ(GetImageFont(), 0);
    EXPECT_EQ(TextHeight("a"), 16);
}

TEST_F(Fonts, DrawTextRecordsAndPlacesGlyphsAtTheTopLeft) {
    ASSERT_EQ(Graphics(800, 600), 1);
    int f = LoadImageFont(kFace, 20);
    SetImageFont(f);
    SetColor(10, 20, 30);
    headless::ClearDraws();
    headless::CaptureTriangles(true);
    DrawText("Ty", 100, 50);
    ASSERT_EQ(headless::Draws().size(), 1u);
    // This entry is read only before the next ClearDraws(), which empties the log it lives in.
    const auto& d = headless::Draws()[0];
    EXPECT_EQ(d.kind, headless::DrawCall::Text);
    EXPECT_EQ(d.text, "Ty");
    EXPECT_EQ(d.font, f);
    EXPECT_EQ(d.x, 100);
    EXPECT_EQ(d.y, 50);
    EXPECT_EQ(d.r, 10);
    const auto& t = headless::Triangles();
    ASSERT_EQ(t.size(), 12u);  // two glyph quads
    float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
    for (const auto& v : t) {
        minx = std::min(minx, v.x), miny = std::min(miny, v.y);
        maxx = std::max(maxx, v.x), maxy = std::max(maxy, v.y);
        EXPECT_EQ(v.r, 10);
    }
    EXPECT_GE(minx, 98);  // a glyph may start left of the pen
    EXPECT_LE(minx, 102);
    // y names the top of the line, not the baseline, so no glyph may reach above 50.
    EXPECT_GE(miny, 50);
    EXPECT_LE(miny, 56);
    EXPECT_LE(maxx, 100 + TextWidth("Ty") + 1);
    EXPECT_LE(maxy, 50 + TextHeight("Ty"));
    // Scale 2 doubles the extent about the top-left corner.
    headless::ClearDraws();
    SetScale(2, 2);
    DrawText("Ty", 100, 50);
    float maxx2 = -1e9f;
    for (const auto& v : headless::Triangles()) maxx2 = std::max(maxx2, v.x);
    // The left-hand side of the text stays at 100, so the distance from there to the right edge is
    // what doubles.
    EXPECT_NEAR(maxx2 - 100, 2 * (maxx - 100), 0.01);
}

}  // namespace

namespace {

// Kept outside the Fonts fixture so that it also runs where the font file is absent; it therefore
// calls Reset itself.
TEST(FallbackFont, DrawsWithoutAnyFontFile) {
    headless::Reset();
    ASSERT_EQ(Graphics(640, 480), 1);
    headless::CaptureTriangles(true);
    // The failed load gives 0, and selecting 0 chooses the built-in font.
    SetImageFont(LoadImageFont("/missing.ttf", 12));
    DrawText("A B", 10, 20);  // the space draws nothing
    const auto& t = headless::Triangles();
    // Two letters at six vertices each. The space adds no quad but still moves the pen, so "B"
    // starts at 10 + 2 * 8 = 26.
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(t[0].x, 10);
    EXPECT_EQ(t[0].y, 20);
    EXPECT_EQ(t[6].x, 26);  // third cell
    EXPECT_EQ(t[0].texW, t[6].texW);  // one atlas
    // Turned 90 degrees clockwise about the top-left corner, with a handle.
    headless::ClearDraws();
    // The handle sits at the cell's bottom-left corner, so the cell spans 0 to 8 across and -16 to
    // 0 down from it. A clockwise quarter turn sends (x, y) to (-y, x), giving 0 to 16 across and
    // 0 to 8 down, hence 100 to 116 and 100 to 108.
    SetHandle(0, 16);
    SetRotation(90);
    DrawText("A", 100, 100);
    // t still refers to the live triangle list, which now holds this one glyph.
    ASSERT_EQ(t.size(), 6u);
    float minx = 1e9f, maxx = -1e9f, miny = 1e9f, maxy = -1e9f;
    for (const auto& v : t) {
        minx = std::min(minx, v.x), maxx = std::max(maxx, v.x);
        miny = std::min(miny, v.y), maxy = std::max(maxy, v.y);
    }
    EXPECT_FLOAT_EQ(minx, 100);
    EXPECT_FLOAT_EQ(maxx, 116);
    EXPECT_FLOAT_EQ(miny, 100);
    EXPECT_FLOAT_EQ(maxy, 108);
}

}  // namespace
