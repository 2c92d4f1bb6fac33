// Frame start and the cave tile pass: the camera's easing in double rounded
// to float, the screen positions and visibility margins of cells, rotation
// and frame by cell, the layers of every tile code with their colours, and
// a draw budget that runs out in the middle of the pass.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <set>
#include <utility>

#include "frame_fixture.h"
#include "game/frame/box.h"
#include "game/frame/framestart.h"
#include "game/frame/screenpos.h"
#include "game/frame/tiles.h"

namespace {

TEST(CameraEasing, EighthsOfTheRemainingWay) {
    struct Case {
        float from, target;
        float seq[4];
    } cases[] = {
        {0, 64, {8, 15, 21.125f, 26.484375f}},
        {164, 100, {156, 149, 142.875f, 137.515625f}},
    };
    for (const Case& c : cases) {
        float cam = c.from;
        for (float want : c.seq) {
            cam = EaseCamera(cam, c.target);
            EXPECT_EQ(cam, want) << "from " << c.from;
        }
    }
}

// The camera comes to rest a few float steps short of its target: the step
// in double, rounded once, no longer moves it.
TEST(CameraEasing, RestsShortOfTheTargetAsDoubleRoundedToFloat) {
    struct Case {
        float from;
        double rest;
    } cases[] = {{164, 100.000030517578125}, {36, 99.999969482421875}};
    for (const Case& c : cases) {
        float cam = c.from;
        for (int i = 0; i < 400; ++i) cam = EaseCamera(cam, 100);
        EXPECT_EQ(static_cast<double>(cam), c.rest) << "from " << c.from;
        EXPECT_EQ(EaseCamera(cam, 100), cam);
    }
    float cam = 164;
    int moves = 0;
    for (float next = EaseCamera(cam, 100); next != cam; next = EaseCamera(cam, 100)) cam = next, ++moves;
    EXPECT_EQ(moves, 108);
}

class FrameStartTest : public FrameStep {};

TEST_F(FrameStartTest, FirstPassKeepsTheCameraAndCentresTheBox) {
    Open(1280, 960);
    PlaceBox(10, 20);
    EXPECT_EQ(scrx, 0);
    EXPECT_EQ(scry, 800);
    FrameStartStep(g);
    EXPECT_EQ(scrx, 0);
    EXPECT_EQ(scry, 800);
    DrawBoxAndExit(g);
    const auto boxes = ImageDraws(box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x, 640);
    EXPECT_EQ(boxes[0].y, 480);
}

// The camera follows a frame late: a move shows first as the box off the
// centre, and the camera starts after it one frame later.
TEST_F(FrameStartTest, FollowsTheBoxAFrameLate) {
    FrameStartStep(g);
    const float rest = scrx;
    g.ox = 4;  // the movement step of this pass
    FrameStartStep(g);
    EXPECT_EQ(scrx, rest);
    DrawBoxAndExit(g);
    EXPECT_EQ(ImageDraws(box).back().x, 804);
    FrameStartStep(g);
    EXPECT_EQ(scrx, rest + 0.5f);
}

TEST_F(FrameStartTest, ClearsCountsAndResetsTheDrawingState) {
    DrawCount[1] = 77;
    DrawCount[3] = 5;
    SetRot(33);
    SetSize(3, 2);
    SetCol(1, 2, 3, 0.5f);
    Blend(BlendLight);
    headless::ClearDraws();
    FrameStartStep(g);
    EXPECT_EQ(DrawCount[1], 0);
    EXPECT_EQ(DrawCount[3], 0);
    ASSERT_FALSE(headless::Draws().empty());
    EXPECT_EQ(headless::Draws().front().kind, headless::DrawCall::Cls);
    float sx, sy;
    GetScale(sx, sy);
    EXPECT_EQ(sx, 1);
    EXPECT_EQ(sy, 1);
    EXPECT_EQ(GetRotation(), 0);
    EXPECT_EQ(GetAlpha(), 1);
    EXPECT_EQ(GetBlend(), ALPHABLEND);
    int r, gr, b;
    GetColor(r, gr, b);
    EXPECT_EQ(r + gr + b, 765);
}

// Screen positions truncate the exact difference toward zero; a cell is
// drawn strictly inside 140 pixels around the screen.
TEST_F(FrameStartTest, CellPositionsAndVisibility) {
    struct Case {
        float cam;
        int cell;
        int sx;
        bool visible;
    } cases[] = {
        {140, 0, -140, false},
        {139.5f, 0, -139, true},
        {10.5f, 0, -10, true},
        {10.5f, 1, 53, true},
        {672 + std::ldexp(1.0f, -14), 28, 1119, true},  // in float the difference would round up to 1120
        {-11.5f, 27, 1600 + 139, true},                 // exact difference JScrw + 139.5
        {-12, 27, 1600 + 140, false},
        {0x1p-147f, 1, 63, true},    // a camera a subnormal above 0: 64 less a hair
        {-0x1p-147f, 0, 0, true},     // a hair above 0 truncates to 0
    };
    for (const Case& c : cases) {
        scrx = c.cam;
        EXPECT_EQ(ScreenX(c.cell * 64), c.sx) << "camera " << c.cam << " cell " << c.cell;
        EXPECT_EQ(TileVisibleX(ScreenX(c.cell * 64)), c.visible) << "camera " << c.cam << " cell " << c.cell;
        scry = c.cam;
        EXPECT_EQ(ScreenY(c.cell * 64), c.sx);
    }
    EXPECT_TRUE(TileVisibleY(900 + 139));
    EXPECT_FALSE(TileVisibleY(900 + 140));
}

// The placements that keep their own arithmetic (popups, cards, enemies,
// the pulse) agree with the exact one away from a camera at 0, and keep
// the rounded difference a subnormal above it: 64 less a hair is 64 there.
TEST_F(FrameStartTest, RoundedPlacementsBesideTheExactOne) {
    struct Case {
        float cam;
        int exact, rounded, then32;  // cave pixel 64: ScreenX, RoundedScreenX, RoundedScreenXThen(.., 32)
        float inFloat;               // FloatScreenX(64)
    } cases[] = {
        {10.5f, 53, 53, 85, 53.5f},
        {-0.25f, 64, 64, 96, 64.25f},
        {672 + std::ldexp(1.0f, -14), -608, -608, -576, -608 - std::ldexp(1.0f, -14)},
        {0x1p-147f, 63, 64, 96, 64},
        {-0x1p-147f, 64, 64, 96, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cam);
        scrx = c.cam;
        scry = c.cam;
        EXPECT_EQ(ScreenX(64), c.exact);
        EXPECT_EQ(RoundedScreenX(64), c.rounded);
        EXPECT_EQ(RoundedScreenY(64), c.rounded);
        EXPECT_EQ(RoundedScreenXThen(64, 32), c.then32);
        EXPECT_EQ(RoundedScreenYThen(64, 32), c.then32);
        EXPECT_EQ(FloatScreenX(64), c.inFloat);
        EXPECT_EQ(FloatScreenY(64), c.inFloat);
    }
}

// Through the pass: the visible columns and rows are exactly those whose
// screen position lies inside the margins, 30 x 19 cells at 1600 x 900.
TEST_F(FrameStartTest, PassDrawsTheVisibleRectangle) {
    for (int i = 0; i < CaveCells; ++i)
        if (map[i] == 20) map[i] = 0;
    scrx = 64 * 50 + 0.25f;
    scry = 64 * 60 + 0.75f;
    DrawCaveTiles(g);
    std::set<std::pair<int, int>> cells;
    for (const Placed& p : ImageDraws(Gritty)) cells.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
    EXPECT_EQ(cells.size(), 30u * 19u);
    EXPECT_EQ(cells.begin()->first, ScreenX(48 * 64));
    EXPECT_EQ(cells.rbegin()->first, ScreenX(77 * 64));
}

TEST(TileCell, RotationAndFrameByCell) {
    struct Case {
        int x, y, rot, frame;
    } cases[] = {
        {0, 0, 0, 0},    {1, 0, 90, 4},    {0, 1, 90, 10},  {1, 1, 180, 14}, {2, 1, 270, 18},
        {3, 0, 270, 12}, {2, 2, 0, 28},    {5, 3, 0, 50},   {256, 256, 0, 0}, {10, 20, 180, 48},
        {3, 5, 0, 62},   {1, 6, 270, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TileRotation(c.x, c.y), c.rot) << c.x << "," << c.y;
        EXPECT_EQ(TileFrame(c.x, c.y), c.frame) << c.x << "," << c.y;
    }
}

// The layers one cell draws, in order, for every kind of tile code. The
// rest of the cave holds code 20, which draws nothing.
class TileLayers : public FrameStep {};

struct Layer {
    int* image;
    int frame;  // -1: the cell's texture frame
    int dx, dy;
    int r, g, b;
    float alpha, scale, rot;  // rot -1: the cell's rotation
};

TEST_F(TileLayers, LayersAndColoursByCode) {
    const int X = 101, Y = 102;  // rotation 270
    constexpr int T = 50, TG = 12, TB = 0;  // backdrop tint: halves of 100, 25, 0
    struct Case {
        int code;
        bool marker;
        std::vector<Layer> layers;
    } cases[] = {
        {0, false, {{&Gritty, -1, 0, 0, T, TG, TB, 1, 1, -1}}},
        {1, false, {{&Gritty, -1, 0, 0, 250, 100, 25, 1, 1, -1}, {&Gritty, -1, 6, 6, 0, 0, 0, 0.1f, 1, -1}}},
        {2, false, {{&Gritty, -1, 0, 0, 62, 25, 6, 1, 1, -1}}},
        {20, false, {}},
        {21, false, {{&Gritty, -1, 0, 0, T, TG, TB, 1, 1, -1}, {&gem, 0, 16, 16, 255, 255, 255, 1, 1, -1}}},
        {51, false, {{&Gritty, -1, 0, 0, T, TG, TB, 1, 1, -1}, {&BadgeIcons, 0, 0, 0, 255, 255, 255, 1, 1, 0}}},
        {56, false, {{&Gritty, -1, 0, 0, T, TG, TB, 1, 1, -1}, {&BadgeIcons, 5, 0, 0, 255, 255, 255, 1, 1, 0}}},
        {66, false, {{&Gritty, -1, 0, 0, T, TG, TB, 1, 1, -1}, {&BadgeIcons, 15, 0, 0, 255, 255, 255, 1, 1, 0}}},
        // Badge codes past the sixteen icons reach the test: frame 16 draws nothing.
        {67, false, {{&Gritty, -1, 0, 0, T, TG, TB, 1, 1, -1}}},
        {101, false, {{&Gritty, -1, 0, 0, T, TG, TB, 1, 1, -1}, {&gritty2, -1, 0, 0, 250, 100, 25, 1, 1, -1}}},
        {201, false, {{&Gritty, -1, 0, 0, T, TG, TB, 1, 1, -1}, {&gritty3, -1, 0, 0, 250, 100, 25, 1, 1, -1}}},
        {301, false, {{&Gritty, -1, 0, 0, T, TG, TB, 1, 1, -1}, {&gritty4, -1, 0, 0, 250, 100, 25, 1, 1, -1}}},
        {0, true,
         {{&Gritty, -1, 0, 0, T, TG, TB, 1, 1, -1}, {&BadgeIcons, 11, 16, 16, 160, 255, 160, 1, 0.5f, -1}}},
        {1, true,
         {{&Gritty, -1, 0, 0, 250, 100, 25, 1, 1, -1},
          {&BadgeIcons, 11, 16, 16, 160, 255, 160, 1, 0.5f, -1},
          {&Gritty, -1, 6, 6, 0, 0, 0, 0.1f, 1, -1}}},
    };
    for (const Case& c : cases) {
        map[CellIndex(X, Y)] = c.code;
        telex = c.marker ? X : -1;
        teley = Y;
        scrx = 64 * 90 + 0.5f;
        scry = 64 * 95;
        const int sx = ScreenX(X * 64), sy = ScreenY(Y * 64);
        headless::ClearDraws();
        DrawCaveTiles(g);
        const auto draws = ImageDraws();
        ASSERT_EQ(draws.size(), c.layers.size()) << "code " << c.code;
        for (size_t i = 0; i < draws.size(); ++i) {
            const Layer& l = c.layers[i];
            const Placed& d = draws[i];
            SCOPED_TRACE("code " + std::to_string(c.code) + " layer " + std::to_string(i));
            EXPECT_EQ(d.image, *l.image);
            EXPECT_EQ(d.frame, l.frame < 0 ? TileFrame(X, Y) : l.frame);
            EXPECT_EQ(d.x, sx + l.dx);
            EXPECT_EQ(d.y, sy + l.dy);
            EXPECT_EQ(d.r, l.r);
            EXPECT_EQ(d.g, l.g);
            EXPECT_EQ(d.b, l.b);
            EXPECT_FLOAT_EQ(d.alpha, l.alpha);
            EXPECT_EQ(d.sx, l.scale);
            EXPECT_EQ(d.sy, l.scale);
            EXPECT_EQ(d.rot, l.rot < 0 ? TileRotation(X, Y) : l.rot);
        }
        map[CellIndex(X, Y)] = 20;
    }
    float s1, s2;
    GetScale(s1, s2);
    EXPECT_EQ(s1, 1);  // the marker's half scale is set back
}

// Tint and level colour follow the integer halves and quarters: 25
// December's level colour draws dirt pure green and rock (0, 63, 0) on the
// tint (127, 0, 0).
TEST_F(TileLayers, ChristmasColours) {
    levelred = 0, levelgreen = 255, levelblue = 0;
    g.tintr = 255, g.tintg = 0, g.tintb = 0;
    map[CellIndex(101, 100)] = 1;
    map[CellIndex(101, 101)] = 2;
    map[CellIndex(101, 102)] = 0;
    DrawCaveTiles(g);
    const auto d = ImageDraws(Gritty);
    ASSERT_EQ(d.size(), 4u);  // empty, rock, dirt and its shade, bottom up
    EXPECT_EQ(std::make_tuple(d[0].r, d[0].g, d[0].b), std::make_tuple(127, 0, 0));
    EXPECT_EQ(std::make_tuple(d[1].r, d[1].g, d[1].b), std::make_tuple(0, 63, 0));
    EXPECT_EQ(std::make_tuple(d[2].r, d[2].g, d[2].b), std::make_tuple(0, 255, 0));
}

// Columns are drawn right to left, each bottom up: when the budget runs
// out, the cells left are the top of one column and every column left of
// it. What the player steers is drawn all the same.
TEST_F(TileLayers, BudgetRunsOutMidPass) {
    for (int i = 0; i < CaveCells; ++i)
        if (map[i] == 20) map[i] = 0;
    GotBadge[1] = GotBadge[4] = GotBadge[13] = GotBadge[16] = 1;
    GotBadge[7] = 1;
    DrawMax[1] = 100;
    DrawCount[1] = 0;
    DrawCaveTiles(g);
    const auto tiles = ImageDraws(Gritty);
    ASSERT_EQ(tiles.size(), 100u);
    const float lastX = tiles.back().x;
    for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_GE(tiles[i].x, lastX);
        if (i > 0 && tiles[i].x == tiles[i - 1].x) {
            EXPECT_LT(tiles[i].y, tiles[i - 1].y);
        }
    }
    // 19 rows a column: five whole columns, and the sixth stops after 5 cells.
    EXPECT_EQ(tiles[95].x, tiles[99].x);
    EXPECT_NE(tiles[94].x, tiles[95].x);
    EXPECT_EQ(tiles[95].y, tiles[0].y);
    DrawBoxAndExit(g);
    DrawWornBadges(g);
    EXPECT_EQ(ImageDraws(box).size(), 2u);  // the box and the exit
    EXPECT_EQ(ImageDraws(boxO).size(), 5u);
    EXPECT_EQ(DrawCount[1], 107);
    drawimg(gem, 0, 0, 0, 1);  // everything else keeps the budget
    EXPECT_TRUE(ImageDraws(gem).empty());
}

TEST_F(TileLayers, SlowSystemSkippedFrameDrawsNothing) {
    map[CellIndex(100, 100)] = 1;
    Options[7] = 1;
    SkipDraw = 1;
    DrawCaveTiles(g);
    DrawBoxAndExit(g);
    EXPECT_TRUE(ImageDraws().empty());
    EXPECT_EQ(DrawCount[1], 0);
    Options[7] = 0;
    SkipDraw = 0;
}

}  // namespace
