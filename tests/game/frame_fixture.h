// Shared by the frame-step tests: a headless display at a virtual size,
// stand-in game images with the frame counts of the real ones, a crafted
// cave and the draws of one image read back from the recorded calls.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "framework/assets.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/settings.h"
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "world/cave.h"
#include "world/images.h"
#include "world/regions.h"

// An image draw as the step placed it: the top-left corner of the unrotated
// frame at its scale (drawimg hands the platform the centre).
struct Placed {
    int image, frame;
    float x, y;  // top-left corner
    int r, g, b;
    float alpha, sx, sy, rot;
};

inline std::vector<Placed> ImageDraws(int image = 0) {
    std::vector<Placed> out;
    for (const headless::DrawCall& c : headless::Draws()) {
        if (c.kind != headless::DrawCall::Image || (image != 0 && c.image != image)) continue;
        out.push_back({c.image, c.frame, c.x - c.w * c.sx / 2, c.y - c.h * c.sy / 2, c.r, c.g, c.b, c.alpha, c.sx,
                       c.sy, c.rot});
    }
    return out;
}

inline std::vector<headless::DrawCall> Ovals() {
    std::vector<headless::DrawCall> out;
    for (const headless::DrawCall& c : headless::Draws())
        if (c.kind == headless::DrawCall::Oval) out.push_back(c);
    return out;
}

class FrameStep : public testing::Test {
protected:
    Game g;

    void SetUp() override { Open(1600, 900); }
    void TearDown() override {
        FreeGameImages();
        FreeImage(BadgeIcons);
        BadgeIcons = 0;
        EndGraphics();
    }

    // A fresh headless display at a virtual size, stand-in images, defaults,
    // an empty draw log and a cave of code 20 (a code that draws nothing)
    // inside its rock border.
    void Open(int w, int h) {
        headless::Reset();
        ASSERT_EQ(Graphics(w, h, 0), 1);
        JScrw = MyScrw = w;
        JScrh = MyScrh = h;
        SetVirtualResolution(static_cast<float>(w), static_cast<float>(h));
        SetDefaults();
        DrawMax[1] = DrawMax[2] = DrawMax[3] = 50000;
        SkipDraw = 0;
        CLS3d(0);
        Gritty = CreateImage(64, 64, 64);
        gritty2 = CreateImage(64, 64, 64);
        gritty3 = CreateImage(64, 64, 64);
        gritty4 = CreateImage(64, 64, 64);
        box = CreateImage(64, 64, 16);
        boxO = CreateImage(16, 16, 16);
        gem = CreateImage(32, 32, 1);
        dark = CreateImage(512, 512, 1);
        notasdark = CreateImage(512, 512, 1);
        mapI = CreateImage(256, 256, 1);
        BadgeIcons = CreateImage(64, 64, 16);
        for (int i = 0; i < 65; ++i) GotBadge[i] = FlipBadge[i] = 0;
        for (int y = 0; y <= CaveLast; ++y)
            for (int x = 0; x <= CaveLast; ++x)
                map[CellIndex(x, y)] = (x == 0 || y == 0 || x == CaveLast || y == CaveLast) ? TileRock : 20;
        telex = -1;
        IsDark = 0;
        redomap = 0;
        mapsize = 256;
        levelred = 250, levelgreen = 100, levelblue = 25;
        g.tintr = 100, g.tintg = 25, g.tintb = 0;
        PlaceBox(100, 100);
        headless::ClearDraws();
    }

    // The box at rest on a cell, with the camera on its target.
    void PlaceBox(int x, int y) {
        g.px = x, g.py = y, g.ox = 0, g.oy = 0;
        g.targetx = static_cast<float>(x * 64 - JScrw / 2);
        g.targety = static_cast<float>(y * 64 - JScrh / 2);
        scrx = g.targetx;
        scry = g.targety;
    }
};
