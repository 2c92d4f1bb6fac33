/*
 * Checks the drawing helpers against the draw calls recorded by the headless backend: text
 * alignment, colour, scale and blend state, and sprites drawn by their corner. Sprite draws pass
 * through a budget per category, where DrawMax holds the limit and DrawCount the use so far, and
 * CLS3d starts the counts again for a new frame. The tests set limits and state, draw, and then
 * compare the recorded calls with the counts. Glow draws use two categories at once, 1 for the
 * image and 2 for its copy, and must leave the drawing state as they found it.
 */
#include "fwcore_fixture.h"

using namespace fwtest;
using headless::DrawCall;

namespace {

class Draw : public FwCore {
protected:
    int img = 0;
    void SetUp() override {
        // The base set-up runs first, then the window is opened, since images and the virtual
        // resolution are set up on it. A failed ASSERT here makes GoogleTest skip the test body.
        FwCore::SetUp();
        ASSERT_EQ(Graphics(800, 600, 0, 60, 0), 1);
        SetVirtualResolution(1280, 960);
        AutoMidHandle(true);
        // Made after AutoMidHandle(true), because the tests expect recorded positions to be image
        // centres. The four frames are numbered 0 to 3.
        img = CreateImage(64, 64, 4);
        ASSERT_NE(img, 0);
        headless::ClearDraws();
    }
    // Returns copies, so a result stays usable after ClearDraws empties the recording.
    std::vector<DrawCall> Images() {
        std::vector<DrawCall> v;
        for (auto& d : headless::Draws())
            if (d.kind == DrawCall::Image) v.push_back(d);
        return v;
    }
};

TEST_F(Draw, TextAlignment) {
    const std::string s = "Alignment";
    int w = TextWidth(s), h = TextHeight(s);
    ASSERT_GT(w, 0);
    // 0 starts at the point, 1 centres on it and 2 ends at it, separately for each axis. Halves
    // use integer division, as in the expected values.
    struct Case { int ax, ay, x, y; } cases[] = {
        {0, 0, 100, 100},
        {1, 0, 100 - w / 2, 100},
        {2, 0, 100 - w, 100},
        {0, 1, 100, 100 - h / 2},
        {0, 2, 100, 100 - h},
        {1, 1, 100 - w / 2, 100 - h / 2},
        {2, 2, 100 - w, 100 - h},
        {3, -1, 100, 100},  // other values act as 0
    };
    for (auto& c : cases) {
        headless::ClearDraws();
        Text(100, 100, s, c.ax, c.ay);
        ASSERT_EQ(headless::Draws().size(), 1u);
        const DrawCall& d = headless::Draws()[0];
        EXPECT_EQ(d.kind, DrawCall::Text);
        EXPECT_EQ(d.text, s);
        EXPECT_EQ(d.x, c.x) << c.ax << "," << c.ay;
        EXPECT_EQ(d.y, c.y) << c.ax << "," << c.ay;
    }
    // The unscaled width counts, whatever the scale.
    SetSize(2);
    headless::ClearDraws();
    Text(100, 100, s, 2, 0);
    EXPECT_EQ(headless::Draws()[0].x, 100 - w);
}

TEST_F(Draw, SetColClampsAndTruncates) {
    // Values are limited to 0 to 255 and lose their fraction without rounding, so 127.9 gives 127
    // and 254.999 gives 254.
    struct Case { float r, g, b; int er, eg, eb; } cases[] = {
        {300, -5, 127.9f, 255, 0, 127},
        {0, 255, 256, 0, 255, 255},
        {-0.5f, 0.99f, 254.999f, 0, 0, 254},
    };
    for (auto& c : cases) {
        SetAlpha(0.3f);
        SetCol(c.r, c.g, c.b);
        int r, g, b;
        GetColor(r, g, b);
        EXPECT_EQ(r, c.er);
        EXPECT_EQ(g, c.eg);
        EXPECT_EQ(b, c.eb);
        EXPECT_FLOAT_EQ(GetAlpha(), 0.3f);  // omitted alpha stays
    }
    // NaN compares false with everything and can slip through an ordinary clamp, so its result of
    // 0 is pinned down here.
    struct ACase { float a, expect; } alphas[] = {{1.5f, 1}, {-1, 0}, {0.25f, 0.25f}, {NAN, 0}};
    for (auto& c : alphas) {
        SetCol(1, 2, 3, c.a);
        EXPECT_FLOAT_EQ(GetAlpha(), c.expect);
    }
}

TEST_F(Draw, ScaleRotationBlendAndReset) {
    float sx, sy;
    SetSize(2);
    GetScale(sx, sy);
    EXPECT_EQ(sx, 2);
    EXPECT_EQ(sy, 2);
    SetSize(2, 1);
    GetScale(sx, sy);
    EXPECT_EQ(sx, 2);
    EXPECT_EQ(sy, 1);
    SetRot(30);
    EXPECT_FLOAT_EQ(GetRotation(), 30);

    struct Case { int mode, platform; } cases[] = {
        {0, SOLIDBLEND}, {1, ALPHABLEND}, {2, SHADEBLEND}, {3, LIGHTBLEND}};
    for (auto& c : cases) {
        Blend(c.mode);
        EXPECT_EQ(GetBlend(), c.platform);
    }
    for (int bad : {4, -1, 99}) {
        Blend(bad);
        // The loop above ended on mode 3, so LIGHTBLEND is already in force and an unknown number
        // must not change it.
        EXPECT_EQ(GetBlend(), LIGHTBLEND) << bad;
    }
    SetCol(10, 20, 30, 0.5f);
    ResetDraw();
    int r, g, b;
    GetColor(r, g, b);
    GetScale(sx, sy);
    EXPECT_EQ(r + g + b, 255 * 3);
    EXPECT_EQ(GetAlpha(), 1);
    EXPECT_EQ(sx, 1);
    EXPECT_EQ(sy, 1);
    EXPECT_EQ(GetRotation(), 0);
    EXPECT_EQ(GetBlend(), ALPHABLEND);
}

TEST_F(Draw, ImagesAreDrawnByTheirTopLeftCorner) {
    // The centre is the corner plus half the scaled size: at scale 0.5 the 64-pixel image is 32
    // wide, so corner 10, 20 gives centre 26, 36. These are virtual units, not window pixels.
    struct Case { float scale; int x, y; float cx, cy; } cases[] = {
        {1, 0, 0, 32, 32}, {2, 0, 0, 64, 64}, {0.5f, 10, 20, 26, 36}};
    for (auto& c : cases) {
        headless::ClearDraws();
        CLS3d(0);
        SetSize(c.scale);
        drawimg(img, c.x, c.y, 2, 1);
        auto v = Images();
        ASSERT_EQ(v.size(), 1u);
        EXPECT_FLOAT_EQ(v[0].x, c.cx);
        EXPECT_FLOAT_EQ(v[0].y, c.cy);
        EXPECT_EQ(v[0].frame, 2);
        EXPECT_EQ(v[0].image, img);
    }
}

TEST_F(Draw, BudgetsPerCategory) {
    DrawMax[1] = 8000;
    // One draw more than the limit: the last must be neither recorded nor counted.
    for (int i = 0; i < 8001; ++i) drawimg(img, 0, 0, 0, 1);
    EXPECT_EQ(DrawCount[1], 8000);
    EXPECT_EQ(Images().size(), 8000u);

    // No particle budget before the first engine test.
    headless::ClearDraws();
    drawimg(img, 0, 0, 0, 3);
    EXPECT_EQ(DrawCount[3], 0);
    EXPECT_TRUE(Images().empty());

    // Categories outside the tables and the handle 0 do nothing.
    for (int cat : {-1, 20, 1000, INT32_MIN}) drawimg(img, 0, 0, 0, cat);
    drawimg(0, 0, 0, 0, 2);
    EXPECT_TRUE(Images().empty());
    EXPECT_EQ(DrawCount[2], 0);

    // A new frame starts the counts again; CLS3d(0) does not clear the screen.
    CLS3d(0);
    EXPECT_EQ(DrawCount[1], 0);
    for (auto& d : headless::Draws()) EXPECT_NE(d.kind, DrawCall::Cls);
    CLS3d(1);
    ASSERT_FALSE(headless::Draws().empty());
    EXPECT_EQ(headless::Draws().back().kind, DrawCall::Cls);
}

// A frame number outside the image's frames draws and counts nothing.
TEST_F(Draw, FramesOutsideTheImageDrawNothing) {
    // 4 is the first frame number past the end, and the kept variant has to refuse the same
    // numbers.
    for (int frame : {-1, 4, 16, 48, INT32_MAX}) {
        drawimg(img, 0, 0, frame, 1);
        drawimgKept(img, 0, 0, frame, 1);
    }
    EXPECT_TRUE(Images().empty());
    EXPECT_EQ(DrawCount[1], 0);
    drawimg(img, 0, 0, 3, 1);
    ASSERT_EQ(Images().size(), 1u);
    EXPECT_EQ(Images()[0].frame, 3);
}

// The kept draw (the box, the exit, the worn badges) ignores a spent budget
// and still counts; a frame that slow-system mode skips still skips it.
TEST_F(Draw, KeptDrawsIgnoreASpentBudget) {
    DrawMax[1] = 2;
    for (int i = 0; i < 3; ++i) drawimg(img, 0, 0, 0, 1);
    drawimgKept(img, 10, 20, 1, 1);
    const auto v = Images();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[2].frame, 1);
    EXPECT_EQ(v[2].x, 10 + 32);
    // The kept draw takes the count to 3, past the limit of 2. The ordinary draw that follows must
    // still be refused, which a test for count equal to limit would miss.
    EXPECT_EQ(DrawCount[1], 3);
    drawimg(img, 0, 0, 0, 1);
    EXPECT_EQ(Images().size(), 3u);
    Options[7] = 1;
    SkipDraw = 1;
    drawimgKept(img, 0, 0, 0, 1);
    EXPECT_EQ(Images().size(), 3u);
    Options[7] = 0;
    SkipDraw = 0;
}

TEST_F(Draw, SlowSystemSkipsImagesOnSkippedFrames) {
    // Category 3 starts with no budget, so its draw would be missing from the totals without this.
    DrawMax[3] = 10;
    struct Case { int slow, skip; bool drawn; } cases[] = {
        {0, 0, true}, {0, 1, true}, {1, 0, true}, {1, 1, false}};
    for (auto& c : cases) {
        Options[OptSlowSystem] = c.slow;
        SkipDraw = c.skip;
        CLS3d(0);
        headless::ClearDraws();
        drawimg(img, 0, 0, 0, 1);
        drawimg(img, 0, 0, 0, 3);
        GlowImg(img, 0, 0, 0, 0, 1.1f, 0.8f);
        GlowImage(img, 0, 0, 0, 0, 1.1f, 0.8f);
        // Six is one main sprite, one particle and two draws from each glow call. Skipping needs
        // both the slow setting and a skipped frame; either alone changes nothing.
        EXPECT_EQ(Images().size(), c.drawn ? 6u : 0u) << c.slow << c.skip;
        EXPECT_EQ(DrawCount[1] + DrawCount[2] + DrawCount[3], c.drawn ? 6 : 0);
    }
}

TEST_F(Draw, GlowImgDrawsAGlowCopyAndRestoresTheState) {
    int glow = CreateImage(64, 64, 4);
    SetScale(2, 2);
    SetAlpha(0.5f);
    SetBlend(MASKBLEND);  // a mode Blend cannot select
    // The factors multiply the current state: scale 2 * 1.1 = 2.2 and alpha 0.5 * 0.8 = 0.4. Both
    // draws share the centre 10 + 64 = 74, so the larger copy sticks out evenly on all sides.
    GlowImg(img, 10, 10, 1, glow, 1.1f, 0.8f);
    auto v = Images();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].image, img);
    EXPECT_FLOAT_EQ(v[0].sx, 2);
    EXPECT_FLOAT_EQ(v[0].alpha, 0.5f);
    EXPECT_EQ(v[1].image, glow);
    EXPECT_FLOAT_EQ(v[1].sx, 2.2f);
    EXPECT_FLOAT_EQ(v[1].sy, 2.2f);
    EXPECT_FLOAT_EQ(v[1].alpha, 0.4f);
    EXPECT_EQ(v[1].blend, LIGHTBLEND);
    EXPECT_FLOAT_EQ(v[0].x, v[1].x);  // one centre
    EXPECT_FLOAT_EQ(v[0].y, v[1].y);
    EXPECT_FLOAT_EQ(v[0].x, 10 + 64);
    float sx, sy;
    GetScale(sx, sy);
    EXPECT_EQ(sx, 2);
    EXPECT_EQ(sy, 2);
    EXPECT_FLOAT_EQ(GetAlpha(), 0.5f);
    // Restoring through Blend could not bring this mode back, so the platform's own value has to
    // be saved and set again.
    EXPECT_EQ(GetBlend(), MASKBLEND);
    EXPECT_EQ(DrawCount[1], 1);
    EXPECT_EQ(DrawCount[2], 1);

    // Main budget spent: only the glow copy (the image itself for glow 0).
    headless::ClearDraws();
    // One main draw is already counted, so a limit of 1 is spent. The copy has its own budget and
    // still appears, at scale 2 * 1.5 = 3.
    DrawMax[1] = 1;
    GlowImage(img, 0, 0, 0, 0, 1.5f, 1);
    v = Images();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].image, img);
    EXPECT_FLOAT_EQ(v[0].sx, 3);
    EXPECT_EQ(DrawCount[1], 1);
    EXPECT_EQ(DrawCount[2], 2);
    GetScale(sx, sy);
    EXPECT_EQ(sx, 2);
    EXPECT_EQ(GetBlend(), MASKBLEND);
}

}  // namespace
