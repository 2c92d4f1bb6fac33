// The minimap: visited regions and the pixel colours of a rebuild, its three
// triggers, a rebuild after "Apply" during a game, the size control for
// both screen heights, and the drawing with its scale, alpha and blinking
// dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "game/frame/minimap.h"

namespace {

class Minimap : public FrameStep {
protected:
    // Region A (the box's), region B, a dirt wall between them with a dug
    // cell, a gem and a badge in each region, and a cell dug empty.
    void SetUp() override {
        FrameStep::SetUp();
        for (int y = 1; y < CaveLast; ++y)
            for (int x = 1; x < CaveLast; ++x) map[CellIndex(x, y)] = TileDirt;
        for (int x = 10; x <= 20; ++x)
            for (int y = 10; y <= 12; ++y) {
                map[CellIndex(x, y)] = TileEmpty;
                map[CellIndex(x, y + 4)] = TileEmpty;
            }
        GetPam();
        map[CellIndex(12, 11)] = TileGem;
        map[CellIndex(13, 11)] = 53;
        map[CellIndex(14, 15)] = 62;
        map[CellIndex(15, 13)] = 101;
        map[CellIndex(16, 13)] = TileEmpty;  // dug out during play: its own label
        PlaceBox(11, 11);
    }
    uint32_t Pixel(int x, int y) {
        const uint8_t* p = LockImage(mapI, 0, true, false);
        const uint32_t c = ReadPixelARGB(p, 256, x, y);
        UnlockImage(mapI, 0);
        return c;
    }
    void Poke(int x, int y, uint32_t c) {
        uint8_t* p = LockImage(mapI, 0, true, true);
        WritePixelARGB(p, 256, x, y, c);
        UnlockImage(mapI, 0);
    }
};

TEST_F(Minimap, RebuildMarksTheBoxRegionAndPaintsEveryCell) {
    const int labelB = pam[CellIndex(10, 14)];
    redomap = 1;
    VisitedRegionStep(g);
    EXPECT_EQ(redomap, 0);
    struct Case {
        int x, y;
        int pamAfter;  // -1: unchanged
        uint32_t colour;
    } cases[] = {
        {11, 11, 0, MapVisitedARGB},  {20, 12, 0, MapVisitedARGB},  // region A
        {12, 11, 0, MapVisitedARGB},  {13, 11, 0, MapVisitedARGB},  // its gem and badge
        {10, 14, -1, MapOtherARGB},   {14, 15, -1, MapOtherARGB},   // region B and its badge
        {15, 13, -1, MapOtherARGB},   {16, 13, -1, MapOtherARGB},   // dug cells
        {30, 30, -1, MapOtherARGB},   {0, 0, 0, MapOtherARGB},      // dirt; the rock corner's label is 0
        {255, 255, -1, MapOtherARGB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(pam[CellIndex(c.x, c.y)] == 0, c.pamAfter == 0);
        EXPECT_EQ(Pixel(c.x, c.y), c.colour);
        EXPECT_EQ(MinimapColour(c.x, c.y), c.colour);
    }
    EXPECT_EQ(pam[CellIndex(10, 14)], labelB);

    // With the Visibility badge every badge still lying about is light red.
    GotBadge[14] = 1;
    redomap = 1;
    VisitedRegionStep(g);
    EXPECT_EQ(Pixel(13, 11), MapBadgeARGB);
    EXPECT_EQ(Pixel(14, 15), MapBadgeARGB);
    EXPECT_EQ(Pixel(12, 11), MapVisitedARGB);

    // Entering region B marks it whole; the dug cells between stay unvisited.
    PlaceBox(10, 14);
    VisitedRegionStep(g);
    EXPECT_EQ(pam[CellIndex(20, 16)], 0);
    EXPECT_EQ(Pixel(20, 16), MapVisitedARGB);
    EXPECT_NE(pam[CellIndex(15, 13)], 0);
    EXPECT_NE(pam[CellIndex(16, 13)], 0);
    EXPECT_EQ(Pixel(16, 13), MapOtherARGB);
}

// A rebuild runs on a request, or with the box on a cell not yet visited;
// otherwise the image is left alone.
TEST_F(Minimap, ThreeTriggers) {
    redomap = 1;
    VisitedRegionStep(g);  // the first frame of a game
    struct Case {
        const char* what;
        int boxX, boxY;
        int request;
        bool rebuilt;
    } cases[] = {
        {"visited cell, no request", 11, 11, 0, false},
        {"visited cell, a request", 11, 11, 1, true},
        {"unvisited region", 10, 14, 0, true},
        {"cell dug empty", 16, 13, 0, true},
        {"the same cell again", 16, 13, 0, false},
    };
    for (const Case& c : cases) {
        PlaceBox(c.boxX, c.boxY);
        redomap = c.request;
        Poke(200, 200, 0x12345678u);
        VisitedRegionStep(g);
        EXPECT_EQ(Pixel(200, 200) == MapOtherARGB, c.rebuilt) << c.what;
        EXPECT_EQ(redomap, 0) << c.what;
    }
    EXPECT_EQ(Pixel(16, 13), MapVisitedARGB);  // the dug cell, once stood on
    EXPECT_NE(pam[CellIndex(15, 13)], 0);     // dug dirt never counts as visited
}

// "Apply" during a game loads the images again: the new minimap starts
// fully transparent, never undefined, and the next frame rebuilds it.
TEST_F(Minimap, RebuiltTheFrameAfterApply) {
    redomap = 1;
    VisitedRegionStep(g);
    const int before = mapI;
    LoadGameImages();  // what the display set-up runs after the engine test
    ASSERT_NE(mapI, 0);
    for (int x = 0; x < 256; x += 15)
        for (int y = 0; y < 256; y += 15) ASSERT_EQ(Pixel(x, y), 0u) << x << "," << y;
    VisitedRegionStep(g);  // the box stands on a visited cell: only the request rebuilds
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) ASSERT_EQ(Pixel(x, y), MinimapColour(x, y)) << x << "," << y;
    EXPECT_EQ(Pixel(11, 11), MapVisitedARGB);
    headless::ClearDraws();
    DrawMinimap(g);
    const auto d = ImageDraws();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].image, mapI);
    EXPECT_NE(mapI, before);
}

// Button 4 grows the minimap by 32 a frame up to the screen height; with
// it released the minimap shrinks by 32 back to 256.
TEST_F(Minimap, SizeSequences) {
    struct Case {
        int height;
        int top;         // frames held until the screen height
        int belowTop;    // the size one frame before
        int rest;        // frames released until 256
        int aboveRest;   // the size one frame before
    } cases[] = {{960, 22, 928, 22, 288}, {900, 21, 896, 21, 260}};
    for (const Case& c : cases) {
        Open(c.height == 960 ? 1280 : 1600, c.height);
        auto sizes = [&](bool held, int frames) {
            if (held) headless::KeyPress(KeyV[CtlButton4]);
            else headless::KeyRelease(KeyV[CtlButton4]);
            std::vector<int> v;
            for (int f = 0; f < frames; ++f) {
                MinimapSizeStep(g);
                v.push_back(mapsize);
            }
            return v;
        };
        const std::vector<int> grown = sizes(true, c.top + 2), shrunk = sizes(false, c.rest + 2);
        for (int f = 1; f <= c.top + 2; ++f) ASSERT_EQ(grown[f - 1], std::min(256 + 32 * f, c.height)) << f;
        for (int f = 1; f <= c.rest + 2; ++f) ASSERT_EQ(shrunk[f - 1], std::max(c.height - 32 * f, 256)) << f;
        EXPECT_EQ(grown[c.top - 2], c.belowTop);
        EXPECT_EQ(grown[c.top - 1], c.height);
        EXPECT_EQ(shrunk[c.rest - 2], c.aboveRest);
        EXPECT_EQ(shrunk[c.rest - 1], 256);
    }
}

TEST_F(Minimap, SeveralPlayersGrowItOnce) {
    KeyV[20 + CtlButton4] = 66;  // player 2's Button 4 on B
    KeyV[60 + CtlButton4] = 78;  // player 4's on N
    for (int k : {KeyV[CtlButton4], 66, 78}) headless::KeyPress(k);
    MinimapSizeStep(g);
    EXPECT_EQ(mapsize, 288);
    headless::KeyRelease(KeyV[CtlButton4]);
    MinimapSizeStep(g);
    EXPECT_EQ(mapsize, 320);  // player 2 still holds it
}

// The minimap image at its size and alpha, and the dots over it.
TEST_F(Minimap, DrawnAtTheTopRight) {
    struct Case {
        int w, h, size;
        float scale, alpha;
        float left;
    } cases[] = {
        {1600, 900, 256, 1, 0.4f, 1344},   {1600, 900, 288, 1.125f, 1, 1312},
        {1600, 900, 900, 3.515625f, 1, 700}, {1440, 900, 900, 3.515625f, 1, 540},
        {1280, 960, 960, 3.75f, 1, 320},
    };
    for (const Case& c : cases) {
        Open(c.w, c.h);
        mapsize = c.size;
        PlaceBox(40, 30);
        headless::SetTime(100);
        DrawMinimap(g);
        const auto d = ImageDraws(mapI);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].x, c.left);
        EXPECT_EQ(d[0].y, 0);
        EXPECT_EQ(d[0].sx, c.scale);
        EXPECT_EQ(d[0].sy, c.scale);
        EXPECT_FLOAT_EQ(d[0].alpha, c.alpha);
        const auto dots = Ovals();
        ASSERT_EQ(dots.size(), 1u);  // no open exit, no marker
        EXPECT_FLOAT_EQ(dots[0].x, c.left + 40 * c.scale - 1);
        EXPECT_FLOAT_EQ(dots[0].y, 30 * c.scale - 1);
        EXPECT_EQ(dots[0].w, 3);
        EXPECT_EQ(dots[0].sx, c.scale);
    }
}

// Blink colours by the clock modulo 600; a negative clock stays in the
// first phase.
TEST_F(Minimap, BlinkColours) {
    GotBadge[1] = GotBadge[4] = GotBadge[13] = GotBadge[16] = 1;
    GotBadge[12] = FlipBadge[12] = 1;
    telex = 20, teley = 21;
    exitx = 50, exity = 60;
    struct Rgb {
        int r, g, b;
    };
    struct Case {
        int clock;
        Rgb box, exit, tele;
    } cases[] = {
        {0, {0, 180, 255}, {100, 255, 180}, {255, 255, 0}},
        {199, {0, 180, 255}, {100, 255, 180}, {255, 255, 0}},
        {200, {0, 180, 255}, {255, 100, 180}, {255, 180, 0}},
        {299, {0, 180, 255}, {255, 100, 180}, {255, 180, 0}},
        {300, {0, 80, 255}, {255, 100, 180}, {255, 180, 0}},
        {400, {0, 80, 255}, {100, 180, 255}, {255, 0, 0}},
        {1199, {0, 80, 255}, {100, 180, 255}, {255, 0, 0}},
        {1200, {0, 180, 255}, {100, 255, 180}, {255, 255, 0}},
        {-1, {0, 180, 255}, {100, 255, 180}, {255, 255, 0}},
        {-450, {0, 180, 255}, {100, 255, 180}, {255, 255, 0}},
    };
    for (const Case& c : cases) {
        headless::SetTime(c.clock);
        headless::ClearDraws();
        DrawMinimap(g);
        const auto dots = Ovals();
        ASSERT_EQ(dots.size(), 3u);
        const Rgb want[3] = {c.box, c.exit, c.tele};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("clock " + std::to_string(c.clock) + " dot " + std::to_string(i));
            EXPECT_EQ(dots[i].r, want[i].r);
            EXPECT_EQ(dots[i].g, want[i].g);
            EXPECT_EQ(dots[i].b, want[i].b);
            EXPECT_FLOAT_EQ(dots[i].alpha, i == 0 ? 0.8f : 1.0f);
        }
        EXPECT_FLOAT_EQ(dots[1].x, 1344 + 50 - 3);
        EXPECT_FLOAT_EQ(dots[2].y, 21 - 3);
        EXPECT_EQ(dots[2].w, 7);
    }
}

TEST_F(Minimap, DotsOnlyWhenDue) {
    struct Case {
        bool exitOpen;
        int teleBadge, flip, marker;
        size_t dots;
    } cases[] = {
        {false, 1, 1, 5, 2}, {true, 1, 1, -1, 2}, {true, 1, 0, 5, 2},
        {true, 0, 1, 5, 2},  {true, 1, 1, 5, 3},  {false, 0, 0, -1, 1},
    };
    for (const Case& c : cases) {
        for (int s : {1, 4, 13}) GotBadge[s] = 1;
        GotBadge[16] = c.exitOpen ? 1 : 0;
        GotBadge[12] = c.teleBadge;
        FlipBadge[12] = c.flip;
        telex = c.marker;
        teley = 7;
        headless::ClearDraws();
        DrawMinimap(g);
        EXPECT_EQ(Ovals().size(), c.dots);
    }
    // A spent budget drops the image but not the dots.
    DrawCount[1] = DrawMax[1] = 10;
    headless::ClearDraws();
    DrawMinimap(g);
    EXPECT_TRUE(ImageDraws(mapI).empty());
    EXPECT_EQ(Ovals().size(), 1u);
}

}  // namespace
