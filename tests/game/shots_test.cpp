// Shots: which direction and player wins, what power, the action pause and
// the badges allow, the pace of a held trigger, the stop in dirt, the age
// limit with its fading, and removal in the middle of a pass.
#include <gtest/gtest.h>

#include "powers_fixture.h"

namespace {

using powers::Played;
using powers::Powers;
using powers::Shots;

// Covers a shot's life in two halves that meet in the shared list bullets. ShotFiringStep reads
// the controls, badges, power and pause and appends a shot; ShotFlightStep then moves, ages and
// draws the listed shots and removes those that hit dirt or grow too old. The Firing tests call
// the first step and inspect the new shot, while the Flight tests mostly put shots into the list
// by hand, to fix their place and speed. ActionPauseTick is called only where the pace of firing
// matters.
class Firing : public Powers {};

// Players are searched from 1 upward, and within one player the order is up, down, left, right;
// the first direction found decides alone, so there are no diagonal shots. Button 2 may be held by
// a different player than the one who steers.
TEST_F(Firing, TheFirstHeldDirectionOfTheLowestPlayerWins) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> held;  // (player, control), Button 2 by player 1 unless listed
        int gx, gy;                             // in units of the shot speed
    } cases[] = {
        {"player 1 left, player 2 up", {{1, CtlButton2}, {1, CtlLeft}, {2, CtlUp}}, -1, 0},
        {"player 1 right, player 2 up", {{1, CtlButton2}, {1, CtlRight}, {2, CtlUp}}, 1, 0},
        {"up and right", {{1, CtlButton2}, {1, CtlUp}, {1, CtlRight}}, 0, -1},
        {"up and down", {{1, CtlButton2}, {1, CtlUp}, {1, CtlDown}}, 0, -1},
        {"down and left", {{1, CtlButton2}, {1, CtlDown}, {1, CtlLeft}}, 0, 1},
        {"left and right", {{1, CtlButton2}, {1, CtlLeft}, {1, CtlRight}}, -1, 0},
        {"Button 2 of player 2, up of player 1", {{2, CtlButton2}, {1, CtlUp}}, 0, -1},
        {"Button 2 and down of player 4 alone", {{4, CtlButton2}, {4, CtlDown}}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both badges together fire the Flame kind: speed 12 and sound 9 instead of 6 and 8. The
        // direction rules must not depend on the kind, so each case runs for both.
        for (int flameHeld = 0; flameHeld <= 1; ++flameHeld) {
            NewGame();
            GotBadge[7] = 1;
            GotBadge[3] = flameHeld;
            g.px = 10;
            g.py = 5;
            for (auto [p, ctl] : c.held) Hold(p, ctl);
            ShotFiringStep(g);
            const int speed = flameHeld ? 12 : 6;
            auto shots = Shots();
            ASSERT_EQ(shots.size(), 1u);
            // A shot starts at the centre of the box's tile, in cave pixels: 10 * 64 + 32 = 672
            // and 5 * 64 + 32 = 352.
            EXPECT_EQ(shots[0]->x, 672);
            EXPECT_EQ(shots[0]->y, 352);
            EXPECT_EQ(shots[0]->gx, c.gx * speed);
            EXPECT_EQ(shots[0]->gy, c.gy * speed);
            EXPECT_EQ(shots[0]->span, 0);
            EXPECT_EQ(shots[0]->rot, 0);
            EXPECT_EQ(g.power, 99);
            EXPECT_EQ(bashed, 60);
            EXPECT_EQ(Effects(), (std::vector<Played>{{flameHeld ? 9 : 8, 1.0f}}));
        }
    }
}

// Either badge is enough to fire. A shot costs 1 power, so power 1 still fires and leaves 0. A
// refused shot must change nothing: neither power nor the pause, and no sound is played.
TEST_F(Firing, BadgesPowerAndThePauseDecide) {
    struct Case {
        const char* what;
        int water, fire;
        bool button2;
        int power, pause;
        int shots, powerAfter, pauseAfter;
    } cases[] = {
        {"no Button 2", 1, 1, false, 100, 0, 0, 100, 0},
        {"neither badge", 0, 0, true, 100, 0, 0, 100, 0},
        {"Flame alone", 0, 1, true, 100, 0, 1, 99, 60},
        {"power 0", 1, 0, true, 0, 0, 0, 0, 0},
        {"power 1", 1, 0, true, 1, 0, 1, 0, 60},
        {"pause running", 1, 0, true, 100, 7, 0, 100, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        GotBadge[7] = c.water;
        GotBadge[3] = c.fire;
        g.power = c.power;
        bashed = c.pause;
        if (c.button2) Hold(1, CtlButton2);
        Hold(1, CtlRight);
        // Called without the pause tick, so the running pause of 7 is expected to stay 7.
        ShotFiringStep(g);
        EXPECT_EQ(static_cast<int>(bullets.Count()), c.shots);
        EXPECT_EQ(g.power, c.powerAfter);
        EXPECT_EQ(bashed, c.pauseAfter);
        EXPECT_EQ(static_cast<int>(Effects().size()), c.shots);
    }
}

TEST_F(Firing, AHeldTriggerFiresEverySixtyFrames) {
    GotBadge[7] = 1;
    bashed = 0;
    Hold(1, CtlButton2);
    Hold(1, CtlRight);
    std::vector<int> fired;
    // A shot in frame 1 sets the pause to 60; the tick of frame 2 makes it 59 and that of frame 61
    // makes it 0, which allows the next shot. Frame 181 is the fourth shot, so the loop ends with
    // a fresh pause of 60.
    for (int frame = 1; frame <= 181; ++frame) {
        const int before = g.power;
        ActionPauseTick();
        ShotFiringStep(g);
        // Each shot costs 1 power, so a change in power marks a firing frame. The flight step
        // never runs here, so the shots stay in the list to be counted.
        if (g.power != before) fired.push_back(frame);
    }
    EXPECT_EQ(fired, (std::vector<int>{1, 61, 121, 181}));
    EXPECT_EQ(g.power, 96);
    EXPECT_EQ(bullets.Count(), 4u);

    // One frame with every watched control released clears the pause.
    Release(1, CtlRight);
    // Button 2 is still held, but the tick does not watch it, so the pause goes from 60 to 0. No
    // shot comes in this frame because no direction is held; the next frame's shot goes up without
    // waiting.
    ActionPauseTick();
    ShotFiringStep(g);
    Hold(1, CtlUp);
    ActionPauseTick();
    ShotFiringStep(g);
    EXPECT_EQ(bullets.Count(), 5u);
    EXPECT_EQ(Shots().back()->gy, -6);
}

class Flight : public Powers {};

TEST_F(Flight, AShotStopsInsideTheFirstDirtCellItEnters) {
    // A shot starts 32 pixels from the edge of its tile. At speed 6 it has gone 30 after five
    // passes and 36 after six, so it enters the neighbour in pass 6; at speed 12 it has gone 36
    // after three. Both stop 4 pixels inside. Dirt stops a shot whatever its hit count (1, 101,
    // 201, 301), while gems, badges and rock do not.
    struct Case {
        const char* what;
        int control;
        int cellx, celly;  // the neighbour of the box's tile (20, 20)
        int code;          // what the neighbour holds
        int fire;          // Flame badge held
        int stopPass;      // pass that removes it; 0: still flying after 40
    } cases[] = {
        {"water up into dirt", CtlUp, 20, 19, 1, 0, 6},
        {"water down into dirt hit once", CtlDown, 20, 21, 101, 0, 6},
        {"water left into dirt hit twice", CtlLeft, 19, 20, 201, 0, 6},
        {"water right into dirt hit three times", CtlRight, 21, 20, 301, 0, 6},
        {"fire up", CtlUp, 20, 19, 1, 1, 3},
        {"fire down", CtlDown, 20, 21, 1, 1, 3},
        {"fire left", CtlLeft, 19, 20, 1, 1, 3},
        {"fire right", CtlRight, 21, 20, 1, 1, 3},
        {"over a gem", CtlRight, 21, 20, TileGem, 0, 0},
        {"over a badge", CtlRight, 21, 20, 57, 1, 0},
        {"through rock", CtlLeft, 19, 20, TileRock, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        map[CellIndex(c.cellx, c.celly)] = c.code;
        GotBadge[7] = 1;
        GotBadge[3] = c.fire;
        Hold(1, CtlButton2);
        Hold(1, c.control);
        ShotFiringStep(g);
        ReleaseAll();
        // This pointer keeps the shot alive after its removal from bullets, so its last place and
        // age can still be read.
        auto shot = Shots().at(0);
        int pass = 0;
        // The limit of 40 ends the cases in which nothing stops the shot. Even at speed 12 that is
        // 480 pixels, 7.5 tiles, well inside the open cave and short of the age limit.
        while (!bullets.Empty() && pass < 40) {
            ++pass;
            headless::ClearDraws();
            ShotFlightStep(g);
            ASSERT_EQ(headless::Draws().size(), 2u) << "shot and glow drawn in pass " << pass;
            EXPECT_EQ(headless::Draws()[0].image, c.fire ? flame : water);
        }
        // Turns a shot that is still flying into 0, to match the table.
        EXPECT_EQ(bullets.Empty() ? pass : 0, c.stopPass);
        if (c.stopPass) {
            // Drawn once more where it stopped: inside the cell, 4 pixels past its edge.
            EXPECT_EQ(shot->x / 64, c.cellx);
            EXPECT_EQ(shot->y / 64, c.celly);
            // How far it went past the edge depends on its direction. Going right or down that is
            // the remainder by 64; going left or up it is 64 less the remainder: 1276 % 64 = 60
            // gives 4.
            const int past = shot->gx > 0 ? shot->x % 64 : shot->gx < 0 ? 64 - shot->x % 64
                             : shot->gy > 0 ? shot->y % 64 : 64 - shot->y % 64;
            EXPECT_EQ(past, 4);
            EXPECT_EQ(shot->span, c.stopPass);
        }
        EXPECT_EQ(map[CellIndex(c.cellx, c.celly)], c.code);  // shots never dig
    }
}

TEST_F(Flight, AShotFadesWithAgeAndEndsAfterItsSixHundredAndFirstPass) {
    // A shot at rest in the open: only its age ends it.
    bul = std::make_shared<let>();
    bul->x = 20 * 64 + 32;
    bul->y = 20 * 64 + 32;
    ListAddLast(bullets, bul);
    auto shot = bul;
    // The steps sit on both sides of each change: full until pass 551, half from 552 to 576, a
    // fifth from 577 on. In pass 601 the shot is still drawn and then removed.
    struct Step { int pass; float alpha; } steps[] = {
        {1, 1.0f}, {551, 1.0f}, {552, 0.5f}, {576, 0.5f}, {577, 0.2f}, {601, 0.2f}};
    int pass = 0;
    for (const auto& s : steps) {
        while (pass < s.pass) {
            headless::ClearDraws();
            ShotFlightStep(g);
            ++pass;
        }
        SCOPED_TRACE(s.pass);
        const auto all = headless::Draws();
        ASSERT_EQ(all.size(), 2u);  // the shot, then its glow
        EXPECT_EQ(all[0].image, water);
        EXPECT_FLOAT_EQ(all[0].alpha, s.alpha);
        EXPECT_EQ(all[0].r, 50);
        EXPECT_EQ(all[0].b, 255);
        // Green is checked only as a multiple of 50, while red and blue must match exactly.
        EXPECT_EQ(all[0].g % 50, 0);
        EXPECT_FLOAT_EQ(all[0].sx, 1.0f);
        EXPECT_FLOAT_EQ(all[0].rot, 6.0f * s.pass);
        EXPECT_EQ(all[1].image, flame);
        // The glow follows the shot: 0.4 of its current alpha and 1.5 times its scale, so it fades
        // along with it.
        EXPECT_FLOAT_EQ(all[1].alpha, s.alpha * 0.4f);
        EXPECT_FLOAT_EQ(all[1].sx, 1.5f);
        EXPECT_EQ(shot->span, s.pass);
        EXPECT_EQ(bullets.Empty(), s.pass == 601);
    }
    headless::ClearDraws();
    ShotFlightStep(g);
    EXPECT_TRUE(headless::Draws().empty());
}

// The look is chosen at drawing time from the badge, not stored in the shot: the larger flame
// image at 1.5 and a glow of 1.5 * 1.5 = 2.25. Only the speed belongs to the shot.
TEST_F(Flight, TheFlameBadgeChangesTheLookOfShotsAlreadyFlying) {
    bul = std::make_shared<let>();
    bul->x = 20 * 64 + 32;
    bul->y = 20 * 64 + 32;
    bul->gx = 6;
    ListAddLast(bullets, bul);
    GotBadge[3] = 1;
    ShotFlightStep(g);
    const auto all = headless::Draws();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].image, flame);
    EXPECT_FLOAT_EQ(all[0].sx, 1.5f);
    EXPECT_EQ(all[0].r, 255);
    EXPECT_EQ(all[0].b, 50);
    EXPECT_FLOAT_EQ(all[1].sx, 2.25f);
    EXPECT_EQ(bul->x, 20 * 64 + 38);  // keeps the speed it was fired with
}

TEST_F(Flight, TheScreenCornerIsTruncatedTowardZero) {
    // The shot moves before it is drawn, so a water shot's corner is 1312 + 6 - 16 = 1302 less the
    // camera. In the last case the exact difference lies just under 1302 and must truncate to
    // 1301, but even a double rounds it back to 1302, so subtracting and then truncating is not
    // enough.
    struct Case {
        int fire;
        float camx;
        float centre;  // the image's centre: the truncated corner plus half its size
    } cases[] = {
        {0, 1312 + 6 - 16 + 42.75f, -42 + 16},  // corner -42.75 gives -42, not -43
        {0, 1312 + 6 - 16 - 10.5f, 10 + 16},
        {1, 1312 + 12 - 24 + 3.25f, -3 + 24},
        {0, 0x1p-14f, 1301 + 16},  // 1302 less 2^-14; in float 1318 - 2^-14 rounds back to 1318
        {0, 0x1p-147f, 1301 + 16},  // a camera easing toward 0 gets this close
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.camx);
        NewGame();
        // The badge selects the drawn size as well: 32 pixels at scale 1.5 is 48, hence a half
        // size of 24 in the Flame case instead of 16.
        GotBadge[3] = c.fire;
        scrx = c.camx;
        bul = std::make_shared<let>();
        bul->x = 1312;
        bul->y = 1312;
        bul->gx = c.fire ? 12 : 6;
        ListAddLast(bullets, bul);
        ShotFlightStep(g);
        ASSERT_FALSE(headless::Draws().empty());
        EXPECT_FLOAT_EQ(headless::Draws()[0].x, c.centre);
    }
}

TEST_F(Flight, RemovingTheMiddleShotLeavesTheOthersInTheirPass) {
    map[CellIndex(22, 20)] = TileDirt;
    auto make = [](int x, int gx) {
        auto s = std::make_shared<let>();
        s->x = x;
        s->y = 20 * 64 + 32;
        s->gx = gx;
        ListAddLast(bullets, s);
        return s;
    };
    auto a = make(20 * 64 + 32, -6);
    // It moves from 4 pixels before the edge to 2 pixels past it, so it is removed while the pass
    // still has the third shot ahead of it.
    auto b = make(22 * 64 - 4, 6);  // enters the dirt cell in this pass
    auto c = make(20 * 64 + 32, 0);
    ShotFlightStep(g);
    auto left = Shots();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], a);
    EXPECT_EQ(left[1], c);
    // The third shot also has age 1: removing the one before it neither skips it nor handles it
    // twice.
    for (const auto& s : {a, b, c}) EXPECT_EQ(s->span, 1);
    EXPECT_EQ(b->x, 22 * 64 + 2);
    // The removed shot is drawn in its last pass too. Glows use the flame image, so counting water
    // images counts each shot once.
    EXPECT_EQ(DrawsOf(water).size(), 3u);
    ShotFlightStep(g);
    EXPECT_EQ(a->span, 2);
    // Its age stays at 1 because the second pass no longer finds it in the list.
    EXPECT_EQ(b->span, 1);
    EXPECT_EQ(c->span, 2);
}

TEST_F(Flight, ShotsBeyondTheBorderFlyOnWithoutReadingOutsideTheGrid) {
    // Column 0 for x -63..-1, -1 from -64: never tested against the cave.
    for (int x : {-65, -64, -1, 0, 256 * 64, 300 * 64}) {
        bul = std::make_shared<let>();
        bul->x = x;
        // Row -5000 / 64 is far above the grid and the shots keep rising, so their cells are
        // outside for every x in the list. Ten passes are far below the age limit, so all six must
        // remain.
        bul->y = -5000;
        bul->gy = -12;
        ListAddLast(bullets, bul);
    }
    for (int pass = 0; pass < 10; ++pass) ShotFlightStep(g);
    EXPECT_EQ(bullets.Count(), 6u);
}

}  // namespace
