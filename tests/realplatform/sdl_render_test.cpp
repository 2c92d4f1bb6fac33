// The real renderer under SDL's offscreen driver (real GL, no window):
// rectangles, lines and ovals drawn between texts join the texts' batch
// (one draw call for the lot) and give the same pixels as when each kind is
// drawn on its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_display.h"

namespace {

constexpr int W = 320, H = 240;
const char* const kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::vector<uint8_t> Grab() {
    const int p = GrabPixmap(0, 0, W, H);
    std::vector<uint8_t> px(PixmapPixels(p), PixmapPixels(p) + size_t(W) * H * 4);
    FreePixmap(p);
    return px;
}

// Text, shapes and text again, in the colours and blend of a panel; or
// with `apart`, each piece in a batch of its own (an image switch between).
void Scene(int font, bool apart, int breaker) {
    SetClsColor(10, 20, 30);
    Cls();
    SetBlend(ALPHABLEND);
    SetImageFont(font);
    auto cut = [&] {
        if (apart) DrawImage(breaker, -100, -100, 0);  // off screen: only ends the batch
    };
    SetColor(255, 255, 255);
    SetAlpha(1);
    DrawText("Hit [Tab] for settings", 4, 4);
    cut();
    SetColor(200, 100, 50);
    SetAlpha(0.6f);
    DrawRect(10, 30, 120, 40);
    DrawLine(10, 90, 200, 120);
    DrawOval(150, 30, 60, 40);
    cut();
    SetColor(255, 255, 0);
    SetAlpha(1);
    DrawText("Player 1   000000012000", 10, 140);
}

// Draws the scene, reads it back (which sends the pending batch) and
// flips; gives the pixels and counts the draw calls.
std::vector<uint8_t> Shown(int font, bool apart, int breaker, long& calls) {
    const long from = plat::sdl::draw_calls;
    Scene(font, apart, breaker);
    std::vector<uint8_t> px = Grab();
    calls = plat::sdl::draw_calls - from;
    Flip(0);
    return px;
}

TEST(SdlRender, ShapesJoinTheTextBatchWithTheSamePixels) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(Graphics(W, H, 0, 60, 0), 1);
    const int font = LoadImageFont(kFace, 16, SMOOTHFONT);
    ASSERT_NE(font, 0);
    const int breaker = CreateImage(4, 4, 1, 0);

    long apartCalls = 0, joinedCalls = 0;
    const std::vector<uint8_t> apart = Shown(font, true, breaker, apartCalls);
    const std::vector<uint8_t> joined = Shown(font, false, breaker, joinedCalls);
    EXPECT_EQ(joinedCalls, 1);
    EXPECT_GE(apartCalls, 5);
    size_t differ = 0;
    for (size_t i = 0; i < apart.size(); ++i) differ += apart[i] != joined[i];
    EXPECT_EQ(differ, 0u) << "bytes that differ between joined and separate batches";
    EndGraphics();
}

}  // namespace
