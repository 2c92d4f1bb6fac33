// The movement step frame by frame with scripted controls: moves across a
// tile at both steps, the open sides, the action pause, the players' and
// directions' order, digging and its costs, and the power and health caps.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framestep_fixture.h"
#include "game/frame/steering.h"

namespace {

class Movement : public BoxStep {};

// The generator's state n steps on from s (48271 times, modulo 2^31 - 1).
int Stepped(int s, int n) {
    int64_t v = s;
    while (n-- > 0) v = v * 48271 % 2147483647;
    return static_cast<int>(v);
}

// A move begun in frame 1 and left to run: the offsets frame by frame with
// Button 1 held (the Speed badge held) in the frames the row says.
TEST_F(Movement, OffsetsAcrossATile) {
    struct Case {
        const char* name;
        int control;
        bool fastFirst, fastLater;
        std::vector<int> offsets;  // ox or oy after each frame, to the frame of arrival
        int dx, dy;
    } cases[] = {
        {"right at 4", CtlRight, false, false, {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 0}, 1, 0},
        {"right at 8", CtlRight, true, true, {8, 16, 24, 32, 40, 48, 56, 0}, 1, 0},
        {"4 then 8 passes 64", CtlRight, false, true, {4, 12, 20, 28, 36, 44, 52, 60, 0}, 1, 0},
        {"8 then 4 meets 64", CtlRight, true, false, {8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 0}, 1, 0},
        {"left at 4", CtlLeft, false, false, {-4, -8, -12, -16, -20, -24, -28, -32, -36, -40, -44, -48, -52, -56, -60, 0}, -1, 0},
        {"up at 8", CtlUp, true, true, {-8, -16, -24, -32, -40, -48, -56, 0}, 0, -1},
        {"down 4 then 8", CtlDown, false, true, {4, 12, 20, 28, 36, 44, 52, 60, 0}, 0, 1},
    };
    for (const Case& c : cases) {
        Reset();
        OpenFloor();
        GotBadge[11] = 1;
        const int px = g.px, py = g.py;
        const bool vertical = c.control == CtlUp || c.control == CtlDown;
        for (size_t f = 0; f < c.offsets.size(); ++f) {
            const bool fast = f == 0 ? c.fastFirst : c.fastLater;
            std::vector<Held> held;
            if (f == 0) {
                Hold({{c.control}, {CtlButton1}});
                if (!fast) Hold({{c.control}});
            } else {
                Hold(fast ? std::initializer_list<Held>{{CtlButton1}} : std::initializer_list<Held>{});
            }
            MovementStep(g);
            EXPECT_EQ(vertical ? g.oy : g.ox, c.offsets[f]) << c.name << " frame " << f + 1;
            EXPECT_EQ(vertical ? g.ox : g.oy, 0) << c.name;
            const bool arrived = f + 1 == c.offsets.size();
            EXPECT_EQ(g.px, px + (arrived ? c.dx : 0)) << c.name << " frame " << f + 1;
            EXPECT_EQ(g.py, py + (arrived ? c.dy : 0)) << c.name << " frame " << f + 1;
        }
    }
}

// A held direction through open floor: a tile every 15 frames at step 4 and
// every 7 at step 8, the next move starting in the frame of arrival.
TEST_F(Movement, AHeldDirectionKeepsMoving) {
    for (int speed : {0, 1}) {
        Reset();
        OpenFloor();
        GotBadge[11] = speed;  // Button 1 is held either way
        const int px = g.px, step = speed ? 8 : 4, every = speed ? 7 : 15;
        for (int f = 1; f <= 3 * every + 1; ++f) {
            Move({{CtlRight}, {CtlButton1, 4}});
            EXPECT_EQ(g.px, px + (f - 1) / every) << "speed " << speed << " frame " << f;
            EXPECT_EQ(g.ox, step * ((f - 1) % every + 1)) << "speed " << speed << " frame " << f;
        }
    }
}

TEST_F(Movement, StepIsEightOnlyWithSpeedAndButton1) {
    struct Case { int speed; std::vector<Held> held; int step; } cases[] = {
        {0, {{CtlRight}, {CtlButton1}}, 4},
        {1, {{CtlRight}}, 4},
        {1, {{CtlRight}, {CtlButton1}}, 8},
        {1, {{CtlRight}, {CtlButton1, 4}}, 8},  // player 4's Button 1 speeds player 1's move
        {1, {{CtlRight, 3}, {CtlButton1, 2}}, 8},
    };
    for (const Case& c : cases) {
        Reset();
        OpenFloor();
        GotBadge[11] = c.speed;
        std::set<int> keys;
        for (const Held& h : c.held) headless::KeyPress(KeyV[(h.player - 1) * 20 + h.control]);
        MovementStep(g);
        EXPECT_EQ(g.step, c.step);
        EXPECT_EQ(g.ox, c.step);
        for (const Held& h : c.held) headless::KeyRelease(KeyV[(h.player - 1) * 20 + h.control]);
    }
}

TEST_F(Movement, OpenSidesByNeighbourAndAtTheGridsEdges) {
    struct Code { int code, open; } codes[] = {{0, 1}, {21, 1}, {51, 1}, {66, 1}, {1, 0}, {101, 0}, {201, 0}, {301, 0}, {2, 0}};
    for (const Code& c : codes) {
        CraftCave({});
        Around({{0, 0, 0}, {0, -1, c.code}, {0, 1, c.code}, {-1, 0, c.code}, {1, 0, c.code}});
        Move({});
        EXPECT_EQ(g.freeup, c.open) << c.code;
        EXPECT_EQ(g.freedown, c.open) << c.code;
        EXPECT_EQ(g.freeleft, c.open) << c.code;
        EXPECT_EQ(g.freeright, c.open) << c.code;
    }
    // Next to the rock border, and on it (a move carried on from the
    // teleport marker can end there): the side toward the outside is shut,
    // nothing outside the grid is read, and no move leaves the grid.
    struct Edge { int px, py, up, down, left, right; } edges[] = {
        {1, 128, 1, 1, 0, 1}, {255, 128, 1, 1, 1, 0}, {128, 1, 0, 1, 1, 1}, {128, 255, 1, 0, 1, 1},
        {0, 128, 0, 0, 0, 1}, {256, 128, 0, 0, 1, 0}, {128, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0},
    };
    OpenFloor();
    for (const Edge& e : edges) {
        g.px = e.px;
        g.py = e.py;
        g.ox = g.oy = 0;
        Move({});
        EXPECT_EQ(g.freeup, e.up) << e.px << "," << e.py;
        EXPECT_EQ(g.freedown, e.down) << e.px << "," << e.py;
        EXPECT_EQ(g.freeleft, e.left) << e.px << "," << e.py;
        EXPECT_EQ(g.freeright, e.right) << e.px << "," << e.py;
        for (int d : {CtlUp, CtlDown, CtlLeft, CtlRight}) {
            g.px = e.px;
            g.py = e.py;
            g.ox = g.oy = 0;
            for (int f = 0; f < 20; ++f) Move({{d}});
            EXPECT_TRUE(InGrid(g.px, g.py)) << e.px << "," << e.py << " control " << d;
        }
    }
    for (int i = 0; i <= CaveLast; ++i) {
        for (int c : {CellIndex(0, i), CellIndex(CaveLast, i), CellIndex(i, 0), CellIndex(i, CaveLast)})
            EXPECT_EQ(map[c], TileRock) << i;
    }
}

// The action pause from 360 after one frame with these controls held.
TEST_F(Movement, PauseClearsOnlyWhenNothingThatActsIsHeld) {
    struct Case { std::vector<Held> held; int after; } cases[] = {
        {{}, 0},
        {{{CtlButton2}}, 0},
        {{{CtlButton4}}, 0},
        {{{CtlButton2}, {CtlButton4, 3}}, 0},
        {{{CtlButton1}}, 359},
        {{{CtlButton3, 4}}, 359},
        {{{CtlDown, 2}, {CtlButton2}}, 359},
        {{{CtlLeft}, {CtlButton2}}, 359},
    };
    for (const Case& c : cases) {
        Reset();
        CraftCave({});  // walled in: no step starts
        bashed = 360;
        for (const Held& h : c.held) headless::KeyPress(KeyV[(h.player - 1) * 20 + h.control]);
        MovementStep(g);
        EXPECT_EQ(bashed, c.after) << c.held.size();
        for (const Held& h : c.held) headless::KeyRelease(KeyV[(h.player - 1) * 20 + h.control]);
    }
}

TEST_F(Movement, AStepStartSetsThePauseTo150) {
    OpenFloor();
    for (int before : {0, 30, 360}) {
        g.ox = g.oy = 0;
        bashed = before;
        Move({{CtlRight}});
        EXPECT_EQ(bashed, 150) << before;
    }
}

TEST_F(Movement, DigHitsComeAPauseApart) {
    struct Case { int verocity; std::vector<int> hits; int moveFrame; } cases[] = {
        {0, {1, 16, 31, 46}, 47},
        {1, {1, 7, 13, 19}, 20},
    };
    for (const Case& c : cases) {
        Reset();
        Around({{0, 0, 0}, {0, -1, TileDirt}});
        GotBadge[6] = 1;
        GotBadge[2] = c.verocity;
        std::vector<int> hits;
        int code = TileDirt, moved = 0;
        for (int f = 1; f <= 60 && !moved; ++f) {
            Move({{CtlUp}});
            const int now = map[CellIndex(g.px, g.py - 1)];
            if (now != code) hits.push_back(f);
            code = now;
            if (g.oy != 0) moved = f;
        }
        EXPECT_EQ(hits, c.hits) << c.verocity;
        EXPECT_EQ(moved, c.moveFrame) << c.verocity;  // the frame after the last hit
    }
}

// Walking up to dirt with the direction held, the first hit waits out the
// 150 of the last step start, unless one frame with nothing held frees it.
TEST_F(Movement, FirstHitAfterAWalkUpToDirt) {
    for (int release : {0, 40}) {
        Reset();
        Around({{0, 0, 0}, {1, 0, 0}, {2, 0, TileDirt}});
        GotBadge[6] = 1;
        int first = 0;
        for (int f = 1; f <= 200 && !first; ++f) {
            if (f == release) Move({});
            else Move({{CtlRight}});
            if (map[CellIndex(130, 128)] != TileDirt) first = f;
        }
        EXPECT_EQ(g.px, 129);
        EXPECT_EQ(first, release ? release + 1 : 151) << release;
    }
}

// Which move starts (and which cell is struck) for the controls held by
// several players and directions in one frame.
TEST_F(Movement, PlayersAndDirectionsInTurn) {
    struct Case {
        const char* name;
        std::vector<Held> held;
        int upCode;  // the cell above: 0 open, or dirt
        int ox, oy, upAfter, power;
    } cases[] = {
        {"up before left", {{CtlUp}, {CtlLeft}}, 0, 0, -4, 0, 100},
        {"down before right", {{CtlRight}, {CtlDown}}, 0, 0, 4, 0, 100},
        {"player 1 before player 2", {{CtlUp, 2}, {CtlLeft, 1}}, 0, -4, 0, 0, 100},
        {"player 2 when 1 holds nothing", {{CtlRight, 2}}, 0, 4, 0, 0, 100},
        {"dig up and step left", {{CtlUp}, {CtlLeft}}, TileDirt, -4, 0, 101, 98},
        {"one hit for two players", {{CtlUp, 1}, {CtlUp, 2}}, TileDirt, 0, 0, 101, 98},
        {"Button 2 of any player stops all", {{CtlRight}, {CtlUp}, {CtlButton2, 3}}, TileDirt, 0, 0, TileDirt, 100},
    };
    for (const Case& c : cases) {
        Reset();
        OpenFloor();
        Around({{0, -1, c.upCode}});
        GotBadge[6] = 1;
        for (const Held& h : c.held) headless::KeyPress(KeyV[(h.player - 1) * 20 + h.control]);
        MovementStep(g);
        EXPECT_EQ(g.ox, c.ox) << c.name;
        EXPECT_EQ(g.oy, c.oy) << c.name;
        EXPECT_EQ(map[CellIndex(g.px, g.py - 1)], c.upAfter) << c.name;
        EXPECT_EQ(g.power, c.power) << c.name;
        EXPECT_EQ(bashed, c.ox || c.oy ? 150 : c.upAfter == 101 ? 15 : 0) << c.name;
        for (const Held& h : c.held) headless::KeyRelease(KeyV[(h.player - 1) * 20 + h.control]);
    }
}

TEST_F(Movement, HeldDirectionsDoNothingDuringAMove) {
    OpenFloor();
    Around({{0, -1, TileDirt}});
    GotBadge[6] = 1;
    Move({{CtlRight}});
    ASSERT_EQ(g.ox, 4);
    bashed = 0;
    Move({{CtlUp}, {CtlLeft}});
    EXPECT_EQ(g.ox, 8);
    EXPECT_EQ(g.oy, 0);
    EXPECT_EQ(map[CellIndex(128, 127)], TileDirt);
    // A move under way goes on while Button 2 is held.
    Move({{CtlButton2}});
    EXPECT_EQ(g.ox, 12);
}

// Four hits empty a dirt cell: the stages, their sounds and costs; only
// the fourth asks for the minimap; the box enters the frame after.
TEST_F(Movement, DigStagesAndCosts) {
    for (int metal : {0, 1}) {
        Reset();
        Around({{0, 0, 0}, {0, -1, TileDirt}});
        GotBadge[6] = 1;
        GotBadge[5] = metal;
        const int cost = metal ? 1 : 2;
        const int stages[] = {101, 201, 301, 0};
        for (int hit = 0; hit < 4; ++hit) {
            Move({});  // frees the pause
            headless::ClearAudio();
            redomap = 0;
            const int rng = RndState();
            Move({{CtlUp}});
            EXPECT_EQ(map[CellIndex(128, 127)], stages[hit]) << metal << " hit " << hit;
            EXPECT_EQ(g.power, 100 - cost * (hit + 1)) << metal;
            EXPECT_EQ(Effects(), std::vector<int>{4 + hit}) << metal << " hit " << hit;
            ASSERT_EQ(Rates().size(), 1u);
            EXPECT_GE(Rates()[0], 0.75f);
            EXPECT_LT(Rates()[0], 1.25f);
            // The rate is the one draw of the hit: exactly two steps.
            EXPECT_EQ(RndState(), Stepped(rng, 2)) << metal << " hit " << hit;
            EXPECT_EQ(redomap, hit == 3 ? 1 : 0) << hit;
            EXPECT_EQ(g.oy, 0) << "no step into the cell in the frame of the hit";
            EXPECT_EQ(bashed, 15);
        }
        Move({{CtlUp}});
        EXPECT_EQ(g.oy, -4) << "the step into the emptied cell starts in the next frame";
    }
}

// Whether a held direction toward dirt strikes it, by the badges and power.
TEST_F(Movement, NoHitWithoutTheClawOrEnoughPower) {
    struct Case { int claw, metal, power, code, powerAfter; } cases[] = {
        {0, 0, 100, TileDirt, 100},
        {0, 1, 100, TileDirt, 100},
        {1, 0, 1, TileDirt, 1},
        {1, 0, 2, 101, 0},
        {1, 1, 1, 101, 0},
        {1, 1, 0, TileDirt, 0},
    };
    for (const Case& c : cases) {
        Reset();
        Around({{0, 0, 0}, {1, 0, TileDirt}});
        GotBadge[6] = c.claw;
        GotBadge[5] = c.metal;
        g.power = c.power;
        const int rng = RndState();
        Move({{CtlRight}});
        EXPECT_EQ(map[CellIndex(129, 128)], c.code) << c.claw << c.metal << c.power;
        EXPECT_EQ(g.power, c.powerAfter);
        EXPECT_EQ(g.ox, 0);
        EXPECT_EQ(RndState(), c.code != TileDirt ? Stepped(rng, 2) : rng) << "one draw per hit, none without";
        EXPECT_EQ(Effects().size(), c.code != TileDirt ? 1u : 0u);
    }
}

TEST_F(Movement, RockIsNeverDugNorEntered) {
    g.px = 1;
    g.py = 1;
    map[CellIndex(1, 1)] = TileEmpty;
    GotBadge[6] = 1;
    for (int f = 0; f < 40; ++f) Move({{f % 2 ? CtlUp : CtlLeft}});
    EXPECT_EQ(map[CellIndex(0, 1)], TileRock);
    EXPECT_EQ(map[CellIndex(1, 0)], TileRock);
    EXPECT_EQ(g.power, 100);
    EXPECT_EQ(g.ox + g.oy, 0);
}

TEST_F(Movement, PowerAndHealthCutToTheirCaps) {
    struct Case { int stamina, healing, power, health, powerAfter, healthAfter; } cases[] = {
        {0, 0, 100, 100, 100, 100},
        {0, 0, 102, 100, 100, 100},
        {1, 0, 153, 157, 150, 100},
        {0, 1, 153, 157, 100, 150},
        {1, 1, 150, 150, 150, 150},
        {0, 0, 0, 0, 0, 0},
        {1, 1, 99, 120, 99, 120},
    };
    for (const Case& c : cases) {
        GotBadge[8] = c.stamina;
        GotBadge[15] = c.healing;
        g.power = c.power;
        g.health = c.health;
        Move({});
        EXPECT_EQ(g.powermax, c.stamina ? 150 : 100);
        EXPECT_EQ(g.healthmax, c.healing ? 150 : 100);
        EXPECT_EQ(g.power, c.powerAfter) << c.power;
        EXPECT_EQ(g.health, c.healthAfter) << c.health;
    }
}

}  // namespace
