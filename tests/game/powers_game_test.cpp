// Whole frames of a real game with every power held and scripted controls
// that move, dig, fire, pulse, and drop and jump to the marker (also while
// a move is under way): no frame leaves the box on a solid cell, outside
// the inner cave or between two tiles in two directions at once.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "game/play.h"
#include "game/setup/levelsetup.h"
#include "powers_fixture.h"

namespace {

using powers::Powers;

// Player 1's controls held from frame `first` to `last` of each round.
struct Held {
    int first, last;
    std::vector<int> controls;
};

const std::vector<Held> kRound = {
    {1, 90, {CtlRight}},
    {91, 150, {CtlDown}},
    // Four times: drop the marker, step off it one way, step on the other
    // way, release everything for a frame (the pause clears) and jump while
    // that move is under way; from the marker the move would go on into
    // whatever lies that way of it.
    {152, 152, {CtlButton3}}, {171, 171, {CtlLeft}}, {191, 191, {CtlUp}}, {193, 193, {CtlButton3}},
    {211, 211, {CtlButton3}}, {212, 212, {CtlUp}}, {231, 231, {CtlRight}}, {233, 233, {CtlButton3}},
    {251, 251, {CtlButton3}}, {252, 252, {CtlRight}}, {271, 271, {CtlDown}}, {273, 273, {CtlButton3}},
    {281, 281, {CtlButton3}}, {282, 282, {CtlDown}}, {298, 298, {CtlLeft}}, {300, 300, {CtlButton3}},
    {302, 360, {CtlUp, CtlButton1}},
    {362, 420, {CtlButton2, CtlRight}},    // shots
    {422, 430, {CtlButton1, CtlButton2}},  // the pulse
    {431, 470, {CtlLeft}},
    {471, 480, {CtlDown, CtlRight}},
};
constexpr int kRoundFrames = 480;

// The opening, before the rounds: on a pocket made at the start (the start
// and the cells left of it and up-left of it open, the cell above it dirt)
// drop the marker, step left, step up, release for a frame and jump: the
// move up would carry the box from the marker into the dirt above it.
const std::vector<Held> kOpening = {
    {1, 1, {CtlButton3}}, {3, 3, {CtlLeft}}, {21, 21, {CtlUp}}, {23, 23, {CtlButton3}},
};
constexpr int kOpeningFrames = 60;

class PowersInAGame : public Powers {};

TEST_F(PowersInAGame, NoFrameLeavesTheBoxInRockDirtOrOffTheGrid) {
    const std::array<int, 3> dates[] = {{2026, 12, 1}, {2026, 6, 17}, {2025, 3, 9}, {2024, 2, 29},
                                        {2019, 8, 4},  {2023, 11, 23}};
    for (const auto& date : dates) {
        SCOPED_TRACE(testing::Message() << date[0] << "-" << date[1] << "-" << date[2]);
        NewGame();
        ChooseDate(date[0], date[1], date[2]);
        g = Game{};
        SetUpGame(g);
        for (int s : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}) GotBadge[s] = 1;
        ASSERT_TRUE(InInner(g.px - 1, g.py - 1));
        SetMap(g.px - 1, g.py, TileEmpty);
        SetMap(g.px - 1, g.py - 1, TileEmpty);
        SetMap(g.px, g.py - 1, TileDirt);
        FlipBadge[9] = FlipBadge[12] = 1;
        std::vector<int> down;
        for (int frame = 1; frame <= kOpeningFrames + 3 * kRoundFrames && g.endcode == EndRunning;
             ++frame) {
            const bool opening = frame <= kOpeningFrames;
            const int at = opening ? frame : (frame - kOpeningFrames - 1) % kRoundFrames + 1;
            std::vector<int> held;
            for (const auto& h : opening ? kOpening : kRound)
                if (at >= h.first && at <= h.last) held = h.controls;
            for (int c : down) Release(1, c);
            for (int c : held) Hold(1, c);
            down = held;
            GameFrame(g);
            ASSERT_TRUE(InInner(g.px, g.py)) << "frame " << frame;
            ASSERT_EQ(solid(MapAt(g.px, g.py)), 0) << "frame " << frame;
            ASSERT_TRUE(g.ox == 0 || g.oy == 0) << "frame " << frame;
            ASSERT_LE(std::abs(g.ox), 60) << "frame " << frame;
            ASSERT_LE(std::abs(g.oy), 60) << "frame " << frame;
            // A move under way always heads into an open cell.
            const int nx = g.px + (g.ox > 0) - (g.ox < 0), ny = g.py + (g.oy > 0) - (g.oy < 0);
            ASSERT_EQ(solid(MapAt(nx, ny)), 0) << "frame " << frame;
        }
    }
}

}  // namespace
