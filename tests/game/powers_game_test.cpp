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
    {91, 95, {CtlButton3}},                // drop the marker
    {96, 96, {}},
    {97, 180, {CtlDown}},
    {181, 181, {CtlLeft}},                 // a move starts...
    {182, 182, {}},                        // ...the pause clears...
    {183, 183, {CtlButton3}},              // ...and the jump comes mid-move
    {184, 260, {CtlUp, CtlButton1}},
    {261, 300, {CtlButton2, CtlRight}},    // shots
    {301, 301, {}},
    {302, 310, {CtlButton1, CtlButton2}},  // the pulse
    {311, 400, {CtlLeft}},
    {401, 401, {CtlButton3}},
    {402, 470, {CtlDown, CtlRight}},
    {471, 471, {CtlUp}},
    {472, 472, {}},
    {473, 473, {CtlButton3}},
};
constexpr int kRoundFrames = 480;

class PowersInAGame : public Powers {};

TEST_F(PowersInAGame, NoFrameLeavesTheBoxInRockDirtOrOffTheGrid) {
    for (const auto& date : {std::array{2026, 12, 1}, std::array{2026, 6, 17}, std::array{2025, 3, 9}}) {
        SCOPED_TRACE(testing::Message() << date[0] << "-" << date[1] << "-" << date[2]);
        NewGame();
        ChooseDate(date[0], date[1], date[2]);
        g = Game{};
        SetUpGame(g);
        for (int s : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}) GotBadge[s] = 1;
        FlipBadge[9] = FlipBadge[12] = 1;
        std::vector<int> down;
        for (int frame = 1; frame <= 3 * kRoundFrames && g.endcode == EndRunning; ++frame) {
            const int inRound = (frame - 1) % kRoundFrames + 1;
            std::vector<int> held;
            for (const auto& h : kRound)
                if (inRound >= h.first && inRound <= h.last) held = h.controls;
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
