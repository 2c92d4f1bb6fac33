// The HUD as drawn: the gauges' icons and figures, the warning colours over
// value and clock reading, and the score line.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/frame/hud.h"
#include "hud_fixture.h"
#include "scores/result.h"

namespace {

class Hud : public HudFixture {
protected:
    void TearDown() override {
        score = 0;
        HudFixture::TearDown();
    }
    // One HUD step; gives the texts drawn.
    std::vector<DrawCall> Step(int health, int power, int clock = 0) {
        Game g;
        g.health = health;
        g.power = power;
        headless::SetTime(clock);
        headless::ClearDraws();
        DrawHud(g);
        return Texts();
    }
};

enum Colour { Green, Orange, Red, Yellow };
Colour ColourOf(const headless::DrawCall& d) {
    EXPECT_FLOAT_EQ(d.alpha, 1);
    if (d.r == 80 && d.g == 255 && d.b == 80) return Green;
    if (d.r == 255 && d.g == 180 && d.b == 80) return Orange;
    if (d.r == 255 && d.g == 80 && d.b == 80) return Red;
    EXPECT_TRUE(d.r == 255 && d.g == 255 && d.b == 100) << d.r << " " << d.g << " " << d.b;
    return Yellow;
}

// Green from 50, orange below, below 25 red or, in the first 250 ms of each
// 500 of the clock, pale yellow; the remainder is truncated, so while the
// clock reads negative a low figure stays pale yellow.
TEST_F(Hud, WarningColourOverValueAndClock) {
    struct Row {
        int value, clock;
        Colour want;
    };
    const Row rows[] = {
        {150, 0, Green}, {50, 300, Green}, {49, 0, Orange}, {25, 300, Orange},
        {24, 0, Yellow}, {24, 249, Yellow}, {24, 500, Yellow}, {24, 749, Yellow},
        {24, 250, Red},  {24, 499, Red},    {24, 750, Red},   {0, 999, Red},
        {0, -1, Yellow}, {7, -499, Yellow}, {7, -250, Yellow}, {7, -251, Yellow},
        {7, INT_MIN, Yellow}, {7, INT_MAX, Yellow}, {7, INT_MAX - 148, Red},
    };
    for (const Row r : rows) {
        SCOPED_TRACE(testing::Message() << "value " << r.value << " clock " << r.clock);
        const auto t = Step(r.value, r.value, r.clock);
        ASSERT_EQ(t.size(), 3u);
        const std::string figure = std::to_string(r.value);
        EXPECT_EQ(t[0].text, figure);
        EXPECT_EQ(t[1].text, figure);
        EXPECT_EQ(ColourOf(t[0]), r.want);
        EXPECT_EQ(ColourOf(t[1]), r.want);
        EXPECT_EQ(ColourOf(t[2]), Green);  // the score line
    }
    // Each gauge takes its own colour.
    const auto t = Step(100, 30);
    EXPECT_EQ(ColourOf(t[0]), Green);
    EXPECT_EQ(ColourOf(t[1]), Orange);
}

// Icons white at scale 1 in the corner, whatever the card pass left; the
// figures left-aligned at (50, 0) and (50, 50); the score centred on
// (JScrw / 2, 20).
TEST_F(Hud, LayoutAtEachResolution) {
    struct Res {
        int w, h;
    };
    for (const Res r : {Res{1280, 960}, Res{1600, 900}, Res{1440, 900}}) {
        SCOPED_TRACE(r.w);
        Screen(r.w, r.h);
        SetSize(2);
        Blend(BlendLight);
        SetCol(10, 20, 30, 0.25f);
        SetImageFont(Font[10]);
        const auto t = Step(7, 150);
        const auto icons = Images(box);
        ASSERT_EQ(icons.size(), 2u);
        const int frames[2] = {2, 3};
        const float centreY[2] = {22, 72};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(icons[i].frame, frames[i]);
            EXPECT_FLOAT_EQ(icons[i].x, 22);
            EXPECT_FLOAT_EQ(icons[i].y, centreY[i]);
            EXPECT_FLOAT_EQ(icons[i].sx, 1);
            EXPECT_FLOAT_EQ(icons[i].alpha, 1);
            EXPECT_EQ(icons[i].blend, ALPHABLEND);
            EXPECT_EQ(icons[i].r + icons[i].g + icons[i].b, 3 * 255);
        }
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[0].text, "7");
        EXPECT_FLOAT_EQ(t[0].x, 50);
        EXPECT_FLOAT_EQ(t[0].y, 0);
        EXPECT_EQ(t[1].text, "150");
        EXPECT_FLOAT_EQ(t[1].x, 50);
        EXPECT_FLOAT_EQ(t[1].y, 50);
        for (const auto& d : t) {
            EXPECT_EQ(d.font, Font[12]);
            EXPECT_FLOAT_EQ(d.sx, 1);
            EXPECT_EQ(d.blend, ALPHABLEND);
        }
        EXPECT_EQ(Centre(t[2]), std::make_pair(r.w / 2, 20));
    }
    // With the sprite budget used up the icons are missing, the figures not.
    DrawMax[1] = 10;
    DrawCount[1] = 10;
    const auto t = Step(100, 100);
    EXPECT_TRUE(Images(box).empty());
    EXPECT_EQ(t.size(), 3u);
}

// Ten digits with leading zeros; a score that wrapped past the largest
// 32-bit value still shows its ten digits, counting on.
TEST_F(Hud, ScoreLine) {
    struct Row {
        int score;
        const char* want;
    };
    const Row rows[] = {{0, "0000000000"},         {25, "0000000025"},        {10000, "0000010000"},
                        {2147483647, "2147483647"}, {INT_MIN, "2147483648"}, {-1, "4294967295"}};
    for (const Row r : rows) {
        EXPECT_EQ(ScoreLine(r.score), r.want);
        score = r.score;
        const auto t = Step(100, 100);
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[2].text, r.want);
    }
}

}  // namespace
