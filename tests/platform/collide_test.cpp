// Pixel-exact overlap of placed frames.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// A w x h frame, fully opaque unless an alpha is given.
int block(int w, int h, int alpha = 255, bool mid = false) {
    // One frame only, so frame 0 is the sole valid index for images made here.
    int img = CreateImage(w, h, 1, 0);
    uint8_t* p = LockImage(img);
    // Pixels are four bytes each, packed row after row without padding, with alpha in the fourth
    // byte; the index can therefore run straight through w * h pixels.
    for (int i = 0; i < w * h; ++i) {
        p[i * 4] = p[i * 4 + 1] = p[i * 4 + 2] = 255;
        p[i * 4 + 3] = (uint8_t)alpha;
    }
    UnlockImage(img);
    // With a mid handle the x and y given to a collision call name the frame's centre; otherwise
    // they name its top-left corner.
    if (mid) MidHandleImage(img);
    return img;
}

// Each test builds its frames with block() and passes two placements to ImagesCollide2. The
// expected results treat a frame of width w at x as covering x up to but not including x + w, so
// frames that merely share an edge do not hit.
class Collide : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
};

// The first frame stays at the origin, covering 0 to 16 on both axes, and only the second one
// moves, turns or scales.
TEST_F(Collide, PlacementTable) {
    int a = block(16, 16);
    int b = block(16, 16);
    struct Case {
        const char* what;
        float x2, y2, rot2, sx2, sy2;
        int hit;
    };
    // Edges are picked to fall one pixel either side of contact. Scale 2 at x = -31 spans -31 to 1
    // and shares one column with the first frame, while at -32 it ends at 0. Scale -2 at x = 30
    // runs backwards from 30 to -2. A half turn at (16, 16) lands on 0 to 16 exactly; at (0, 0) it
    // covers -16 to 0 and only touches.
    const Case cases[] = {
        {"same place", 0, 0, 0, 1, 1, 1},
        {"overlap by one pixel", 15, 0, 0, 1, 1, 1},
        {"touching on the right", 16, 0, 0, 1, 1, 0},
        {"touching below", 0, 16, 0, 1, 1, 0},
        {"one pixel apart", 17, 0, 0, 1, 1, 0},
        {"touching at a corner", 16, 16, 0, 1, 1, 0},
        {"diagonal overlap of one pixel", 15, 15, 0, 1, 1, 1},
        {"far away", 500, -300, 0, 1, 1, 0},
        // Rotated 90 degrees clockwise about its top-left handle: the frame
        // then covers x from x2 - 16 to x2.
        {"rotated into the first", 20, 0, 90, 1, 1, 1},
        {"rotated just clear", 32, 0, 90, 1, 1, 0},
        {"rotated 180 leaves to the upper left", 16, 16, 180, 1, 1, 1},
        {"rotated 180 clear", 0, 0, 180, 1, 1, 0},
        // Scaled about the handle.
        {"scaled up reaches back", -31, 0, 0, 2, 1, 1},
        {"scaled up still clear", -32, 0, 0, 2, 1, 0},
        {"scaled down clear", 17, 0, 0, 0.5f, 0.5f, 0},
        {"mirrored reaches back", 30, 0, 0, -2, 1, 1},
        {"zero scale never hits", 0, 0, 0, 0, 1, 0},
    };
    // Each placement is passed as image, x, y, frame, rotation, scale x, scale y.
    for (const auto& c : cases)
        EXPECT_EQ(ImagesCollide2(a, 0, 0, 0, 0, 1, 1, b, c.x2, c.y2, 0, c.rot2, c.sx2, c.sy2), c.hit) << c.what;
}

// The frames overlap by 6 x 6 pixels in each call, so alpha alone decides the result: 127 counts
// as empty, 128 as solid.
TEST_F(Collide, AlphaThresholdIs128) {
    int solid = block(8, 8);
    int a127 = block(8, 8, 127);
    int a128 = block(8, 8, 128);
    EXPECT_EQ(ImagesCollide2(solid, 0, 0, 0, 0, 1, 1, a127, 2, 2, 0, 0, 1, 1), 0);
    EXPECT_EQ(ImagesCollide2(solid, 0, 0, 0, 0, 1, 1, a128, 2, 2, 0, 0, 1, 1), 1);
    // The same image may stand on both sides, and the threshold applies to both.
    EXPECT_EQ(ImagesCollide2(a128, 0, 0, 0, 0, 1, 1, a128, 2, 2, 0, 0, 1, 1), 1);
}

TEST_F(Collide, OnlyOpaquePixelsCount) {
    // Ring: an 8 x 8 frame whose inner 4 x 4 is transparent.
    int ring = block(8, 8);
    uint8_t* p = LockImage(ring);
    // Clears columns and rows 2 to 5. The 2 x 2 dot at (3, 3) covers 3 to 4 and fits in the hole;
    // at (1, 3) its column 1 lies on the opaque rim.
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) p[(y * 8 + x) * 4 + 3] = 0;
    UnlockImage(ring);
    int dot = block(2, 2);
    EXPECT_EQ(ImagesCollide2(ring, 0, 0, 0, 0, 1, 1, dot, 3, 3, 0, 0, 1, 1), 0);  // inside the hole
    EXPECT_EQ(ImagesCollide2(ring, 0, 0, 0, 0, 1, 1, dot, 1, 3, 0, 0, 1, 1), 1);  // on the rim
    EXPECT_EQ(ImagesCollide2(dot, 3, 3, 0, 0, 1, 1, ring, 0, 0, 0, 0, 1, 1), 0);  // either order
}

TEST_F(Collide, MidHandlesAndFrames) {
    int box = block(64, 64, 255, true);
    int enemy = CreateImage(32, 32, 2, 0);
    MidHandleImage(enemy);
    uint8_t* f1 = LockImage(enemy, 1);
    // Only alpha is written, since that is what makes a pixel count.
    for (int i = 0; i < 32 * 32; ++i) f1[i * 4 + 3] = 255;  // frame 0 stays empty
    UnlockImage(enemy, 1);
    // Centres 32 * 1 + 16 * 1.5 = 56 apart just touch; 55 apart overlap.
    EXPECT_EQ(ImagesCollide2(box, 100, 100, 0, 0, 1, 1, enemy, 156, 100, 1, 0, 1.5f, 1.5f), 0);
    EXPECT_EQ(ImagesCollide2(box, 100, 100, 0, 0, 1, 1, enemy, 155, 100, 1, 0, 1.5f, 1.5f), 1);
    // At 50 apart the frames overlap well, so the 0 comes from asking for the empty frame 0: the
    // frame argument selects which pixels are tested.
    EXPECT_EQ(ImagesCollide2(box, 100, 100, 0, 0, 1, 1, enemy, 150, 100, 0, 0, 1.5f, 1.5f), 0);
    // A 45-degree turn brings a corner out to 32 * sqrt(2) = 45.25 from the centre.
    EXPECT_EQ(ImagesCollide2(box, 100, 100, 0, 45, 1, 1, enemy, 100 + 45.25f + 24 - 2, 100, 1, 0, 1.5f, 1.5f), 1);
    EXPECT_EQ(ImagesCollide2(box, 100, 100, 0, 45, 1, 1, enemy, 100 + 45.25f + 24 + 2, 100, 1, 0, 1.5f, 1.5f), 0);
}

// A call that cannot be evaluated must answer "no hit" rather than fail.
TEST_F(Collide, BadArgumentsGiveZero) {
    int a = block(4, 4);
    EXPECT_EQ(ImagesCollide2(0, 0, 0, 0, 0, 1, 1, a, 0, 0, 0, 0, 1, 1), 0);
    EXPECT_EQ(ImagesCollide2(a, 0, 0, 1, 0, 1, 1, a, 0, 0, 0, 0, 1, 1), 0);   // no frame 1
    EXPECT_EQ(ImagesCollide2(a, 0, 0, -1, 0, 1, 1, a, 0, 0, 0, 0, 1, 1), 0);
    // Both placements are identical, so this would be a hit at ordinary coordinates; 1e30 is far
    // beyond what an int pixel position can hold.
    EXPECT_EQ(ImagesCollide2(a, 1e30f, 0, 0, 0, 1, 1, a, 1e30f, 0, 0, 0, 1, 1), 0);
    // NaN makes ordered comparisons false, so a range check has to be written to reject it
    // explicitly.
    EXPECT_EQ(ImagesCollide2(a, 0, 0, 0, 0, 1, 1, a, 0, 0, 0, 0, NAN, 1), 0);
}

}  // namespace
