// Drawing state, recorded draws and the triangles handed to the backend.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Tests set drawing state, draw, then inspect two logs: Draws() holds the calls as made,
// Triangles() the vertices sent to the backend in window pixels. Both logs keep growing until
// ClearDraws(), so tests clear them or remember an index before measuring a shape.
class Draw : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        // A fatal failure in SetUp keeps the test body from running, so tests may rely on an open
        // 800 x 600 window.
        ASSERT_EQ(Graphics(800, 600), 1);
        headless::CaptureTriangles(true);
        // Clearing comes last, so counts in the tests start at zero.
        headless::ClearDraws();
    }
};

// Fills colour and alpha bytes alike with 255, giving opaque white.
int solid(int w, int h) {
    int img = CreateImage(w, h, 1, 0);
    uint8_t* p = LockImage(img);
    for (int i = 0; i < w * h * 4; ++i) p[i] = 255;
    UnlockImage(img);
    return img;
}

struct Box { float x0, y0, x1, y1; };
// Bounding box of the captured vertices from index `from` to the end. It starts inside out, so the
// first vertex sets all four sides; an empty range leaves it inside out.
Box bounds(size_t from = 0) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    const auto& t = headless::Triangles();
    for (size_t i = from; i < t.size(); ++i) {
        b.x0 = std::min(b.x0, t[i].x), b.y0 = std::min(b.y0, t[i].y);
        b.x1 = std::max(b.x1, t[i].x), b.y1 = std::max(b.y1, t[i].y);
    }
    return b;
}

// Each state is moved off its default first, so a value left over from before the second Graphics
// call would show.
TEST_F(Draw, OpeningTheDisplayResetsTheState) {
    SetColor(1, 2, 3);
    SetAlpha(0.5f);
    SetBlend(LIGHTBLEND);
    SetScale(2, 3);
    SetRotation(45);
    SetVirtualResolution(1600, 900);
    int f = LoadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12);
    SetImageFont(f);
    ASSERT_EQ(Graphics(640, 480), 1);
    int r, g, b;
    GetColor(r, g, b);
    // 765 is 3 * 255, which channels limited to 255 reach only when each is at its maximum.
    EXPECT_EQ(r + g + b, 765);
    EXPECT_EQ(GetAlpha(), 1.0f);
    EXPECT_EQ(GetBlend(), MASKBLEND);
    float sx, sy;
    GetScale(sx, sy);
    EXPECT_EQ(sx, 1);
    EXPECT_EQ(sy, 1);
    EXPECT_EQ(GetRotation(), 0);
    EXPECT_EQ(GetImageFont(), 0);
    // The virtual size follows the new window, so one virtual unit is one pixel again.
    EXPECT_EQ(VirtualResolutionWidth(), 640);
    EXPECT_EQ(VirtualResolutionHeight(), 480);
    EXPECT_EQ(GraphicsWidth(), 640);
}

TEST_F(Draw, StateSetters) {
    // Channels are clamped to 0..255 when set, unlike alpha, which is clamped only when drawn.
    SetColor(300, -5, 127);
    int r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 127);
    // Blend numbers outside the known range leave the current mode alone.
    for (int bad : {0, 6, -1}) {
        SetBlend(ALPHABLEND);
        SetBlend(bad);
        EXPECT_EQ(GetBlend(), ALPHABLEND);
    }
    SetAlpha(1.5f);
    EXPECT_EQ(GetAlpha(), 1.5f);  // kept as given; drawn as 1
    int img = solid(4, 4);
    DrawImage(img, 0, 0);
    EXPECT_EQ(headless::Triangles().back().a, 255);
    SetAlpha(-1);
    DrawImage(img, 0, 0);
    EXPECT_EQ(headless::Triangles().back().a, 0);
}

TEST_F(Draw, EveryDrawIsRecordedWithItsState) {
    int img = solid(8, 4);
    SetColor(9, 8, 7);
    SetAlpha(0.25f);
    SetBlend(SHADEBLEND);
    SetScale(2, 0.5f);
    SetRotation(30);
    Cls();
    DrawImage(img, 10, 20, 0);
    DrawRect(1, 2, 3, 4);
    DrawLine(5, 6, 7, 8);
    DrawOval(1, 1, 10, 20);
    DrawText("hi", 3, 4);
    Flip(0);
    // A reference to the live log, so the size check at the end also sees the later draws. State
    // setters add no entries.
    const auto& d = headless::Draws();
    ASSERT_EQ(d.size(), 7u);
    using K = headless::DrawCall;
    const K::Kind kinds[] = {K::Cls, K::Image, K::Rect, K::Line, K::Oval, K::Text, K::Flip};
    for (size_t i = 0; i < d.size(); ++i) EXPECT_EQ(d[i].kind, kinds[i]) << i;
    const auto& im = d[1];
    EXPECT_EQ(im.image, img);
    EXPECT_EQ(im.x, 10);
    EXPECT_EQ(im.y, 20);
    // Size is the unscaled frame size; the scale is logged separately.
    EXPECT_EQ(im.w, 8);
    EXPECT_EQ(im.h, 4);
    EXPECT_EQ(im.r, 9);
    EXPECT_EQ(im.g, 8);
    EXPECT_EQ(im.b, 7);
    EXPECT_EQ(im.alpha, 0.25f);
    EXPECT_EQ(im.blend, SHADEBLEND);
    EXPECT_EQ(im.sx, 2);
    EXPECT_EQ(im.sy, 0.5f);
    EXPECT_EQ(im.rot, 30);
    EXPECT_EQ(d[3].w, 7);  // a line keeps its end point in w, h
    EXPECT_EQ(d[3].h, 8);
    EXPECT_EQ(d[5].text, "hi");
    EXPECT_EQ(headless::FlipCount(), 1);
    // A bad frame number drops the call before it is logged.
    DrawImage(img, 0, 0, 1);  // no such frame
    DrawImage(img, 0, 0, -1);
    EXPECT_EQ(d.size(), 7u);
}

TEST_F(Draw, ImageQuadsFollowHandleScaleAndRotation) {
    int img = solid(16, 8);
    struct Case {
        const char* what;
        float hx, hy, sx, sy, rot;
        Box expect;
    };
    // Each box follows from the draw point (100, 50). With handle (8, 4) and scale (2, 3) the left
    // edge is 100 - 8 * 2 = 84 and the top 50 - 4 * 3 = 38; adding 16 * 2 and 8 * 3 gives 116 and
    // 62.
    const Case cases[] = {
        {"plain", 0, 0, 1, 1, 0, {100, 50, 116, 58}},
        {"mid handle", 8, 4, 1, 1, 0, {92, 46, 108, 54}},
        {"scaled about the handle", 8, 4, 2, 3, 0, {84, 38, 116, 62}},
        // 90 degrees turns clockwise on the y-down screen: the frame's top
        // edge now runs downwards from the handle, its body to the left.
        {"rotated 90", 0, 0, 1, 1, 90, {92, 50, 100, 66}},
        {"rotated 180 about the centre", 8, 4, 1, 1, 180, {92, 46, 108, 54}},
    };
    for (const auto& c : cases) {
        headless::ClearDraws();
        SetImageHandle(img, c.hx, c.hy);
        SetScale(c.sx, c.sy);
        SetRotation(c.rot);
        DrawImage(img, 100, 50);
        // One quad is two triangles of three vertices.
        ASSERT_EQ(headless::Triangles().size(), 6u);
        Box b = bounds();
        EXPECT_NEAR(b.x0, c.expect.x0, 1e-3) << c.what;
        EXPECT_NEAR(b.y0, c.expect.y0, 1e-3) << c.what;
        EXPECT_NEAR(b.x1, c.expect.x1, 1e-3) << c.what;
        EXPECT_NEAR(b.y1, c.expect.y1, 1e-3) << c.what;
    }
    // Clockwise: the frame's top-right corner (16, 0) lands below the handle.
    SetImageHandle(img, 0, 0);
    SetScale(1, 1);
    SetRotation(90);
    headless::ClearDraws();
    DrawImage(img, 100, 50);
    const auto& t = headless::Triangles();
    // A bounding box does not tell which corner went where. Vertex 1 is the top-right corner, as u
    // = 1, v = 0 shows, and (16, 0) turns to (0, 16), that is 50 + 16 = 66 down.
    EXPECT_NEAR(t[1].x, 100, 1e-3);
    EXPECT_NEAR(t[1].y, 66, 1e-3);
    EXPECT_EQ(t[1].u, 1);
    EXPECT_EQ(t[1].v, 0);
}

TEST_F(Draw, VirtualResolutionStretchesOverTheWindow) {
    SetVirtualResolution(1600, 900);  // on an 800 x 600 window
    int img = solid(64, 64);
    // One virtual unit is 800 / 1600 = 0.5 pixels across and 600 / 900 = 0.667 down, so x = 1536
    // lands on 768 and y = 836 on 557.33.
    DrawImage(img, 1600 - 64, 900 - 64);
    Box b = bounds();
    EXPECT_NEAR(b.x0, 768, 1e-3);
    EXPECT_NEAR(b.x1, 800, 1e-3);
    EXPECT_NEAR(b.y0, 557.333f, 1e-2);
    EXPECT_NEAR(b.y1, 600, 1e-3);
    headless::ClearDraws();
    SetRotation(90);
    DrawRect(0, 0, 100, 100);  // rotation happens in virtual units
    b = bounds();
    // The turned square covers -100 to 0 across and 0 to 100 down in virtual units, then shrinks
    // to -50 and 66.67. Turning after the stretch would give -66.67 and 50 instead.
    EXPECT_NEAR(b.x0, -50, 1e-3);
    EXPECT_NEAR(b.y1, 100 * 600 / 900.0f, 1e-2);
}

TEST_F(Draw, RectsLinesAndOvalsUseTheGlobalHandle) {
    SetHandle(5, 5);
    DrawRect(10, 10, 20, 10);
    Box b = bounds();
    // The handle is subtracted from the position: 10 - 5 = 5, and the right edge is 5 + 20 = 25.
    EXPECT_NEAR(b.x0, 5, 1e-3);
    EXPECT_NEAR(b.y0, 5, 1e-3);
    EXPECT_NEAR(b.x1, 25, 1e-3);
    // A texture width of 0 marks untextured triangles.
    EXPECT_EQ(headless::Triangles()[0].texW, 0);
    SetHandle(0, 0);
    // Remembering the vertex count lets bounds() measure only the shape drawn next.
    size_t n = headless::Triangles().size();
    DrawOval(100, 100, 40, 20);
    b = bounds(n);
    EXPECT_NEAR(b.x0, 100, 0.01);
    EXPECT_NEAR(b.x1, 140, 0.01);
    // An oval is built from flat triangles, so its top and bottom get a looser tolerance.
    EXPECT_NEAR(b.y0, 100, 0.1);
    EXPECT_NEAR(b.y1, 120, 0.1);
    n = headless::Triangles().size();
    DrawLine(10, 300, 110, 300);
    b = bounds(n);
    EXPECT_NEAR(b.y1 - b.y0, 1, 1e-3);  // one window pixel wide
    // The line is lengthened by half a pixel at both ends, so it covers its end points.
    EXPECT_NEAR(b.x0, 9.5, 1e-3);
    EXPECT_NEAR(b.x1, 110.5, 1e-3);
}

TEST_F(Draw, NothingReachesTheBackendWithoutADisplay) {
    EndGraphics();
    int img = solid(4, 4);
    DrawImage(img, 0, 0);
    DrawRect(0, 0, 5, 5);
    DrawOval(0, 0, 5, 5);
    DrawLine(0, 0, 5, 5);
    DrawText("x", 0, 0);
    Cls();
    EXPECT_TRUE(headless::Triangles().empty());
    EXPECT_EQ(headless::Draws().size(), 6u);  // still recorded
}

TEST_F(Draw, TheLogKeepsTheNewestDrawsWithinItsLimit) {
    headless::SetDrawLogLimit(100);
    // x carries the draw's number, which makes gaps or reordering in the log visible.
    for (int i = 0; i < 1000; ++i) DrawRect((float)i, 0, 1, 1);
    const auto& d = headless::Draws();
    EXPECT_LE(d.size(), 100u);
    // Old entries may be dropped in blocks, so the size may lie anywhere from 50 to 100, but what
    // remains must be an unbroken run ending at 999.
    EXPECT_GE(d.size(), 50u);
    EXPECT_EQ(d.back().x, 999);
    for (size_t i = 1; i < d.size(); ++i) EXPECT_EQ(d[i].x, d[i - 1].x + 1);
    // Vertices are trimmed by whole quads, never mid-shape. The last six belong to the rectangle
    // at 999, whose right edge is 1000.
    EXPECT_EQ(headless::Triangles().size() % 6, 0u);
    EXPECT_EQ(bounds(headless::Triangles().size() - 6).x1, 1000);
}

// Image handles and pixels do not depend on the display that was open when they were made.
TEST_F(Draw, ImagesSurviveReopeningTheDisplay) {
    int img = solid(4, 4);
    EndGraphics();
    ASSERT_EQ(Graphics(1024, 768), 1);
    EXPECT_EQ(ImageWidth(img), 4);
    headless::ClearDraws();
    DrawImage(img, 0, 0);
    EXPECT_EQ(headless::Triangles().size(), 6u);
}

}  // namespace
