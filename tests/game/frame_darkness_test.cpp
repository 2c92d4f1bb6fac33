// Sunday's darkness: the overlay's corner per virtual resolution, its
// scale, and `dark` giving way to `notasdark` the frame after the
// Visibility badge is picked up.
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "game/frame/darkness.h"

namespace {

class Darkness : public FrameStep {};

TEST_F(Darkness, CornerPerResolution) {
    struct Case {
        int w, h, x, y;
    } cases[] = {{1600, 900, -19, -369}, {1440, 900, -99, -369}, {1280, 960, -179, -339}};
    for (const Case& c : cases) {
        Open(c.w, c.h);
        IsDark = 2;
        SetCol(10, 20, 30, 0.3f);
        Blend(3);  // as the particle step leaves it
        DrawDarkness(g);
        const auto d = ImageDraws();
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].image, dark);
        EXPECT_FLOAT_EQ(d[0].x, c.x);
        EXPECT_FLOAT_EQ(d[0].y, c.y);
        EXPECT_FLOAT_EQ(d[0].sx, 3.2f);
        EXPECT_EQ(d[0].r + d[0].g + d[0].b, 765);
        EXPECT_EQ(d[0].alpha, 1);
        EXPECT_EQ(headless::Draws().back().blend, ALPHABLEND);
        EXPECT_EQ(DrawCount[1], 1);
        // The overlay covers the whole screen.
        EXPECT_LE(d[0].x, 0);
        EXPECT_GE(d[0].x + 512 * 3.2f, c.w);
        EXPECT_GE(d[0].y + 512 * 3.2f, c.h);
    }
}

TEST_F(Darkness, LighterFromTheFrameAfterTheVisibilityBadge) {
    IsDark = 2;
    DrawDarkness(g);
    GotBadge[14] = 1;  // the pick-up, later in the frame
    DrawDarkness(g);
    const auto d = ImageDraws();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].image, dark);
    EXPECT_EQ(d[1].image, notasdark);
}

TEST_F(Darkness, OtherDaysAndSpentBudgetDrawNothing) {
    for (int isDark : {0, 1, 3}) {
        IsDark = isDark;
        DrawDarkness(g);
        float sx, sy;
        GetScale(sx, sy);
        EXPECT_FLOAT_EQ(sx, 3.2f);
    }
    EXPECT_TRUE(ImageDraws().empty());
    EXPECT_EQ(DrawCount[1], 0);
    IsDark = 2;
    DrawCount[1] = DrawMax[1] = 500;
    DrawDarkness(g);
    EXPECT_TRUE(ImageDraws().empty());
    EXPECT_EQ(DrawCount[1], 500);
}

}  // namespace
