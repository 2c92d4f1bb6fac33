// Sunday's darkness: the overlay's corner per virtual resolution, its
// scale, and `dark` giving way to `notasdark` the frame after the
// Visibility badge is picked up.
#include <gtest/gtest.h>

#include <string>

#include "frame_fixture.h"
#include "game/frame/box.h"
#include "game/frame/darkness.h"
#include "game/frame/framestart.h"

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
        Blend(BlendLight);  // as the particle step leaves it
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

// The generated overlays as the game draws them: at each virtual screen the
// box at rest lies inside the lit hole, and the corners of the screen lie in
// the dark.
TEST_F(Darkness, LitHoleWhereTheBoxRests) {
    const std::string week = std::string(TEST_BINARY_DIR) + "/Files/237/";
    // The build generates the data folder: a picture missing there is a fault of the generator.
    for (const char* file : {"dark.png", "notasdark.png"})
        ASSERT_EQ(FileType(week + file), 1) << "the generated data folder lacks " << file;
    struct Case {
        int w, h;
    } cases[] = {{1600, 900}, {1440, 900}, {1280, 960}};
    for (const char* file : {"dark.png", "notasdark.png"}) {
        for (const Case& c : cases) {
            Open(c.w, c.h);
            FreeImage(dark);
            dark = LoadImage(week + file, MASKEDIMAGE | FILTEREDIMAGE);
            ASSERT_NE(dark, 0);
            IsDark = 2;
            FrameStartStep(g);
            DrawBoxAndExit(g);
            DrawDarkness(g);
            const Placed boxAt = ImageDraws(box).at(0);
            const Placed over = ImageDraws(dark).at(0);
            const uint8_t* px = LockImage(dark, 0, true, false);
            ASSERT_NE(px, nullptr);
            // Alpha of the overlay at a screen point.
            auto alphaAt = [&](float x, float y) {
                const int ix = static_cast<int>((x - over.x) / over.sx);
                const int iy = static_cast<int>((y - over.y) / over.sy);
                return static_cast<int>(px[(static_cast<size_t>(iy) * 512 + static_cast<size_t>(ix)) * 4 + 3]);
            };
            SCOPED_TRACE(std::string(file) + " at " + std::to_string(c.w) + "x" + std::to_string(c.h));
            for (float dx : {1.0f, 32.0f, 63.0f})
                for (float dy : {1.0f, 32.0f, 63.0f}) EXPECT_LT(alphaAt(boxAt.x + dx, boxAt.y + dy), 20);
            if (std::string(file) == "dark.png") {
                EXPECT_GT(alphaAt(1, 1), 200);
                EXPECT_GT(alphaAt(static_cast<float>(c.w - 1), static_cast<float>(c.h - 1)), 200);
            }
            UnlockImage(dark, 0);
        }
    }
}

}  // namespace
