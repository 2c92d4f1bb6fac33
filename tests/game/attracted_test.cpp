// Attracted gems: how many frames a gem takes to reach the box, the reward
// over the caps, the catch sparkle, several catches in one frame.
#include <gtest/gtest.h>

#include <cmath>

#include "powers_fixture.h"

namespace {

using powers::Played;
using powers::Powers;

class Attracted : public Powers {
protected:
    // An attracted gem as the pulse makes it from cell (x, y).
    static std::shared_ptr<ck> Pulled(int x, int y) {
        auto s = std::make_shared<ck>();
        s->x = static_cast<float>(x * 64 + 16) - scrx;
        s->y = static_cast<float>(y * 64 + 16) - scry;
        ListAddLast(sucks, s);
        return s;
    }
};

TEST_F(Attracted, AGemIsCaughtOnTheMoveThatBringsItWithin16Pixels) {
    struct Case {
        const char* what;
        int dx, dy;  // its cell from the box's tile
        int move;    // the move that catches it, the one of its first frame being 1
    } cases[] = {
        {"the box's own tile", 0, 0, 1},
        {"the cell to the right", 1, 0, 26},
        {"the cell to the left", -1, 0, 38},
        {"15 cells to the left", -15, 0, 97},
        {"15 cells to the right", 15, 0, 96},
        {"15 cells up", 0, -15, 97},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        scrx = 123.25f;
        scry = -77.5f;
        Pulled(g.px + c.dx, g.py + c.dy);
        int moves = 0;
        while (!sucks.Empty() && moves < 200) {
            ++moves;
            AttractedGemStep(g);
        }
        EXPECT_EQ(moves, c.move);
        EXPECT_EQ(score, 10);
    }
}

TEST_F(Attracted, AGemIsDrawnWhereItWasBeforeItsMove) {
    auto s = Pulled(25, 20);
    const float x = s->x, y = s->y;
    AttractedGemStep(g);
    const auto drawn = DrawsOf(gem);
    ASSERT_EQ(drawn.size(), 1u);
    // The centre of a 32-pixel image whose corner is at the truncated position.
    EXPECT_FLOAT_EQ(drawn[0].x, std::trunc(x) + 16);
    EXPECT_FLOAT_EQ(drawn[0].y, std::trunc(y) + 16);
    EXPECT_LT(s->x, x);
}

TEST_F(Attracted, ACaughtGemPaysAboveTheCapsAndSparklesAboutTheBox) {
    g.px = 10;
    g.py = 5;
    g.oy = -8;
    g.power = 148;  // Stamina's cap is 150
    g.powermax = 150;
    g.health = 100;
    scrx = 0.5f;
    scry = 0;
    Pulled(10, 5);
    AttractedGemStep(g);
    EXPECT_TRUE(sucks.Empty());
    EXPECT_EQ(su, nullptr);
    EXPECT_EQ(score, 10);
    EXPECT_EQ(g.power, 153);
    EXPECT_EQ(g.health, 101);
    EXPECT_EQ(Effects(), (std::vector<Played>{{2, 1.0f}}));

    const auto popups = scoreget.ToVector();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->n, 10);
    EXPECT_EQ(popups[0]->r, 255);
    EXPECT_EQ(popups[0]->g, 255);
    EXPECT_EQ(popups[0]->b, 0);

    // Eight sparks from the centre of the box as drawn, offset included.
    const auto sparks = particles.ToVector();
    ASSERT_EQ(sparks.size(), 8u);
    struct Spark { float x, y, gx, gy; } want[] = {
        {668, 340, -4, -4}, {668, 344, -4, 0}, {668, 348, -4, 4}, {672, 340, 0, -4},
        {672, 348, 0, 4},   {676, 340, 4, -4}, {676, 344, 4, 0},  {676, 348, 4, 4}};
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(sparks[i]->x, want[i].x);
        EXPECT_FLOAT_EQ(sparks[i]->y, want[i].y);
        EXPECT_FLOAT_EQ(sparks[i]->gx, want[i].gx);
        EXPECT_FLOAT_EQ(sparks[i]->gy, want[i].gy);
        EXPECT_FLOAT_EQ(sparks[i]->t, 0.5f);
        EXPECT_EQ(sparks[i]->r, 255);
        EXPECT_EQ(sparks[i]->g, 255);
        EXPECT_EQ(sparks[i]->b, 50);
        EXPECT_EQ(sparks[i]->n, 0);
    }
}

TEST_F(Attracted, SeveralCatchesInOneFrameEachPayAndTheOthersStillMove) {
    auto first = Pulled(20, 20);
    auto between = Pulled(28, 20);
    auto second = Pulled(20, 20);
    auto after = Pulled(20, 29);
    const float bx = between->x, ay = after->y;
    AttractedGemStep(g);
    const auto left = sucks.ToVector();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], between);
    EXPECT_EQ(left[1], after);
    EXPECT_LT(between->x, bx);
    EXPECT_LT(after->y, ay);
    EXPECT_EQ(DrawsOf(gem).size(), 4u);
    EXPECT_EQ(score, 20);
    EXPECT_EQ(g.health, 102);
    EXPECT_EQ(g.power, 110);
    EXPECT_EQ(particles.Count(), 16u);
    EXPECT_EQ(scoreget.Count(), 2u);
    EXPECT_EQ(Effects(), (std::vector<Played>{{2, 1.0f}, {2, 1.0f}}));
    (void)first;
    (void)second;
}

TEST_F(Attracted, GemsHeadForTheTileTheBoxIsLeavingAndFollowAJump) {
    // Moving right, 40 pixels out: the gem still heads for the tile's centre.
    g.ox = 40;
    Pulled(20, 20);
    AttractedGemStep(g);
    EXPECT_TRUE(sucks.Empty());

    // After a jump the target is the marker's tile, wherever the camera is.
    NewGame();
    Pulled(21, 20);
    g.px = 60;
    g.py = 60;
    int moves = 0;
    while (!sucks.Empty() && moves < 300) {
        ++moves;
        AttractedGemStep(g);
    }
    EXPECT_TRUE(sucks.Empty());
    EXPECT_GT(moves, 97);
}

}  // namespace
