// The teleport marker: drop and jump spaced by the action pause, the jump
// during a move landing at rest on the marker, games whose slot 12 holds
// Protection, and the steps earlier in the frame that hold it back.
#include <gtest/gtest.h>

#include "powers_fixture.h"

namespace {

using powers::Played;
using powers::Powers;

class Teleport : public Powers {
protected:
    void SetUp() override {
        Powers::SetUp();
        FlipBadge[12] = 1;
        GotBadge[12] = 1;
    }
};

TEST_F(Teleport, HeldButton3DropsTheMarkerAndJumpsBack360FramesLater) {
    Hold(1, CtlButton3);
    std::vector<int> drops, jumps;
    for (int frame = 1; frame <= 721; ++frame) {
        const int marker = telex;
        headless::ClearAudio();
        ActionPauseTick();
        TeleportStep(g);
        if (marker == -1 && telex != -1) {
            drops.push_back(frame);
            EXPECT_EQ(telex, g.px);
            EXPECT_EQ(teley, g.py);
            EXPECT_EQ(Effects(), (std::vector<Played>{{9, 2.0f}, {9, 2.0f}}));
            // The box wanders off before the jump brings it back.
            g.px += 3;
            g.py -= 2;
        } else if (marker != -1 && telex == -1) {
            jumps.push_back(frame);
            EXPECT_EQ(g.px, 20);
            EXPECT_EQ(g.py, 20);
            EXPECT_EQ(teley, -1);
            EXPECT_EQ(Effects(), (std::vector<Played>{{3, 2.0f}}));
        } else {
            EXPECT_TRUE(Effects().empty()) << frame;
        }
        if (telex != marker) {
            EXPECT_EQ(bashed, 360);
        }
    }
    EXPECT_EQ(drops, (std::vector<int>{1, 721}));
    EXPECT_EQ(jumps, (std::vector<int>{361}));
}

TEST_F(Teleport, AReleaseClearsThePauseAndTheNextPressActsAtOnce) {
    Hold(2, CtlButton3);
    ActionPauseTick();
    TeleportStep(g);
    ASSERT_EQ(telex, 20);
    Release(2, CtlButton3);
    ActionPauseTick();
    TeleportStep(g);
    g.px = 25;
    Hold(3, CtlButton3);
    ActionPauseTick();
    TeleportStep(g);
    EXPECT_EQ(g.px, 20);
    EXPECT_EQ(telex, -1);
}

// A jump made while the box is between two tiles puts it at rest on the
// marker; carrying the move on would end it past the marker, in dirt.
TEST_F(Teleport, AJumpDuringAMoveLandsAtRestOnTheMarker) {
    struct Case {
        const char* what;
        int ox, oy;
    } cases[] = {
        {"moving right", 32, 0}, {"moving left", -60, 0}, {"moving down", 0, 4}, {"moving up", 0, -28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        FlipBadge[12] = GotBadge[12] = 1;
        // The marker on an open cell walled in by dirt on all four sides.
        CraftCave({{10, 10, 10, 10}, {30, 30, 31, 31}});
        telex = 10;
        teley = 10;
        g.px = 30;
        g.py = 30;
        g.ox = c.ox;
        g.oy = c.oy;
        Hold(1, CtlButton3);
        TeleportStep(g);
        EXPECT_EQ(g.px, 10);
        EXPECT_EQ(g.py, 10);
        EXPECT_EQ(g.ox, 0);
        EXPECT_EQ(g.oy, 0);
        EXPECT_TRUE(InInner(g.px, g.py));
        EXPECT_EQ(solid(MapAt(g.px, g.py)), 0);
        EXPECT_EQ(telex, -1);
    }
}

TEST_F(Teleport, AMarkerThatIsNoOpenInnerCellNeverTakesTheBox) {
    struct Case {
        const char* what;
        int x, y;
    } cases[] = {{"dirt", 4, 4}, {"rock border", 0, 12}, {"beyond the grid", 300, 12}, {"below the grid", 12, -3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        FlipBadge[12] = GotBadge[12] = 1;
        telex = c.x;
        teley = c.y;
        g.ox = 8;
        Hold(1, CtlButton3);
        TeleportStep(g);
        EXPECT_EQ(g.px, 20);
        EXPECT_EQ(g.py, 20);
        EXPECT_EQ(g.ox, 8);
        EXPECT_EQ(telex, -1);  // gone: the next press drops a new one
    }
}

TEST_F(Teleport, WithoutTheTeleportationBadgeButton3DoesNothing) {
    struct Case {
        const char* what;
        int flip, got;
    } cases[] = {{"Protection collected", 0, 1}, {"Protection not collected", 0, 0},
                 {"Teleportation not collected", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        FlipBadge[12] = c.flip;
        GotBadge[12] = c.got;
        for (int frame = 1; frame <= 800; ++frame) {
            // Pressed and released in turn, so the pause never holds it back.
            if (frame % 2) Hold(1, CtlButton3); else Release(1, CtlButton3);
            ActionPauseTick();
            TeleportStep(g);
            ASSERT_EQ(telex, -1) << frame;
            ASSERT_EQ(bashed, 0) << frame;
        }
        EXPECT_TRUE(Effects().empty());
        EXPECT_EQ(g.px, 20);
    }
}

TEST_F(Teleport, AShotEarlierInTheFrameHoldsTheMarkerBack) {
    GotBadge[7] = 1;
    Hold(1, CtlButton2);
    Hold(1, CtlButton3);
    Hold(1, CtlLeft);
    ActionPauseTick();
    ShotFiringStep(g);
    TeleportStep(g);
    EXPECT_EQ(bullets.Count(), 1u);
    EXPECT_EQ(telex, -1);
    EXPECT_EQ(bashed, 60);

    // Button 2 without a direction fires nothing, and the marker drops.
    Release(1, CtlLeft);
    bashed = 0;
    ShotFiringStep(g);
    TeleportStep(g);
    EXPECT_EQ(telex, 20);
}

}  // namespace
