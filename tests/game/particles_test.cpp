// The particle step: moves, fades in 32-bit floats, draws in additive
// blending under the rotation in force, and removes spent and far sparks.
#include <gtest/gtest.h>

#include <vector>

#include "framestep_fixture.h"
#include "game/frame/particles.h"

namespace {

using headless::DrawCall;

class Particles : public BoxStep {
protected:
    static void Add(float x, float y, float gx, float gy, float t) {
        part = std::make_shared<icle>();
        part->x = x;
        part->y = y;
        part->gx = gx;
        part->gy = gy;
        part->t = t;
        part->r = 10;
        part->g = 20;
        part->b = 30;
        ListAddLast(particles, part);
    }
    static std::vector<DrawCall> Sparks() {
        std::vector<DrawCall> v;
        for (const DrawCall& d : headless::Draws())
            if (d.kind == DrawCall::Image && d.image == white) v.push_back(d);
        return v;
    }
};

// A spark lives through 51 turns from a life of 1 and 25 from 0.5; its
// last turn still draws it, at alpha 0.
TEST_F(Particles, LifeInFloat32Turns) {
    struct Case { float life; int turns; } cases[] = {{1.0f, 51}, {0.5f, 25}, {0.02f, 2}};
    for (const Case& c : cases) {
        Reset();
        Add(800, 450, 0, 0, c.life);
        int turns = 0;
        float alpha = 1;
        while (!particles.Empty() && turns < 100) {
            headless::ClearDraws();
            ParticleStep(g);
            ++turns;
            ASSERT_EQ(Sparks().size(), 1u);
            alpha = Sparks()[0].alpha;
            if (turns == 1) {
                EXPECT_NEAR(alpha, c.life - 0.02f, 1e-6) << c.life;
            }
        }
        EXPECT_EQ(turns, c.turns) << c.life;
        EXPECT_EQ(alpha, 0.0f) << c.life;
    }
    // In its 50th turn a spark started at 1 is still (barely) alive.
    Reset();
    Add(800, 450, 0, 0, 1.0f);
    for (int i = 0; i < 50; ++i) ParticleStep(g);
    ASSERT_EQ(particles.Count(), 1u);
    EXPECT_GT(particles.First()->t, 0.0f);
    EXPECT_LT(particles.First()->t, 1e-6f);
}

// Drawn at its new place less 4 and the camera, truncated toward zero.
TEST_F(Particles, DrawPositionAndState) {
    struct Case { float x, y, gx, gy, camx, camy; int left, top; } cases[] = {
        {1000.5f, 2000.25f, 0, 0, 600, 1500, 396, 496},
        {998.5f, 1996.25f, 2, 4, 600, 1500, 396, 496},  // moved before it is drawn
        {601.3f, 1504.5f, 0, 0, 600, 1500, -2, 0},       // -2.7 and -0.5 truncate toward zero
        // A camera easing toward 0 comes within subnormals of it: 96 less a
        // hair truncates to 95, and a difference that crosses 0 truncates to 0.
        {100, 4, 0, 0, 0x1p-147f, 0x1p-147f, 95, 0},
        {100, 4, 0, 0, -0x1p-147f, -0x1p-147f, 96, 0},
        {1000.5f, 2000.25f, 0, 0, 0x1p-14f, -0x1p-14f, 996, 1996},
    };
    for (const Case& c : cases) {
        Reset();
        scrx = c.camx;
        scry = c.camy;
        SetRot(42);  // the spin the shots step left
        Add(c.x, c.y, c.gx, c.gy, 1.0f);
        ParticleStep(g);
        const auto v = Sparks();
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].x, c.left + 4.0f) << c.x;  // the frame's centre
        EXPECT_EQ(v[0].y, c.top + 4.0f) << c.y;
        EXPECT_EQ(v[0].rot, 42.0f);
        EXPECT_EQ(v[0].sx, 1.0f);
        EXPECT_EQ(v[0].blend, LIGHTBLEND);
        EXPECT_EQ(v[0].frame, 0);
        EXPECT_EQ(v[0].r + v[0].g + v[0].b, 60);
    }
}

// Removal beyond the screen by more than 64, measured from the camera of
// this frame after the move; exactly 64 stays.
TEST_F(Particles, OffScreenBounds) {
    struct Case { float x, y; bool stays; } cases[] = {
        {-64, 450, true},       {-64.5f, 450, false},  {1664, 450, true}, {1664.5f, 450, false},
        {800, -64, true},       {800, -64.5f, false},  {800, 964, true},  {800, 964.5f, false},
    };
    for (float cam : {0.0f, 1000.0f}) {
        for (const Case& c : cases) {
            Reset();
            scrx = scry = cam;
            Add(c.x + cam - 1, c.y + cam - 1, 1, 1, 1.0f);
            ParticleStep(g);
            EXPECT_EQ(particles.Count(), c.stays ? 1u : 0u) << c.x << "," << c.y << " camera " << cam;
            EXPECT_EQ(Sparks().size(), 1u) << "drawn in the turn it leaves";
        }
    }
}

// With more sparks than the budget, the oldest are drawn; every one moves,
// fades and is removed alike, none skipped after a removal.
TEST_F(Particles, BudgetLeavesTheNewestUndrawn) {
    DrawMax[3] = 250;
    for (int i = 0; i < 300; ++i) Add(static_cast<float>(i), 100, 1, 0, i % 2 ? 0.5f : 0.01f);
    DrawCount[3] = 0;
    ParticleStep(g);
    const auto v = Sparks();
    ASSERT_EQ(v.size(), 250u);
    EXPECT_EQ(v.front().x, 1 - 4 + 4.0f);
    EXPECT_EQ(v.back().x, 250 - 4 + 4.0f);
    // The 150 with the short life are all gone; the others all moved.
    ASSERT_EQ(particles.Count(), 150u);
    int i = 1;
    particles.ForEach([&](const std::shared_ptr<icle>& p) {
        EXPECT_EQ(p->x, static_cast<float>(i + 1));
        EXPECT_EQ(p->t, 0.5f - 0.02f);
        i += 2;
    });
}

}  // namespace
