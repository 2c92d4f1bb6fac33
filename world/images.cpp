#include "world/images.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "framework/assets.h"
#include "framework/enginetest.h"
#include "platform/platform.h"

int Gritty = 0, gritty2 = 0, gritty3 = 0, gritty4 = 0;
int box = 0, boxO = 0;
int gem = 0, circle = 0, flame = 0, water = 0;
int badi[10] = {};
int dark = 0, notasdark = 0;
int white = 0;
int mapI = 0;
int redomap = 0;

namespace {

// Stores a new image in a handle and frees the one it replaces, so that
// every "Apply" of the options panel leaves no image behind.
void Replace(int& handle, int image) { ReplaceHandle(handle, image, FreeImage); }

void Strip(int& handle, const char* file, int cell, int frames, int flags) {
    Replace(handle, CheckLoad(LoadAnimImage(file, cell, cell, 0, frames, flags), file));
}

void Single(int& handle, const char* file, int flags) { Replace(handle, CheckLoad(LoadImage(file, flags), file)); }

// A new minimap image with every pixel 0 (fully transparent), whatever the
// drawing layer hands out for a fresh image.
int BlankMinimap() {
    const int image = CreateImage(256, 256, 1, -1);
    if (image == 0) return 0;
    if (uint8_t* pixels = LockImage(image, 0, false, true)) {
        std::memset(pixels, 0, 256 * 256 * 4);
        UnlockImage(image, 0);
    }
    return image;
}

}  // namespace

int LoadGame() {
    AimFor(60, 2);
    LoadGameImages();
    return 0;
}

void LoadGameImages() {
    Strip(Gritty, "gritty.png", 64, 64, MASKEDIMAGE);
    Strip(gritty2, "gritty2.png", 64, 64, MASKEDIMAGE | FILTEREDIMAGE);
    Strip(gritty3, "gritty3.png", 64, 64, MASKEDIMAGE | FILTEREDIMAGE);
    Strip(gritty4, "gritty4.png", 64, 64, MASKEDIMAGE | FILTEREDIMAGE);
    Strip(box, "boxes.png", 64, 16, MASKEDIMAGE);
    Strip(boxO, "boxesb.png", 16, 16, MASKEDIMAGE);
    Single(gem, "gem.png", MASKEDIMAGE | FILTEREDIMAGE);
    Single(circle, "circle.png", MASKEDIMAGE | FILTEREDIMAGE);
    Single(flame, "flame.png", MASKEDIMAGE | FILTEREDIMAGE);
    Single(water, "water.png", MASKEDIMAGE | FILTEREDIMAGE);
    static const char* const kEnemyFiles[6] = {nullptr, "b1.png", "b2.png", "b3.png", "b4.png", "b5.png"};
    for (int t = 1; t <= 5; ++t) Single(badi[t], kEnemyFiles[t], MASKEDIMAGE | FILTEREDIMAGE);
    Single(dark, "dark.png", MASKEDIMAGE | FILTEREDIMAGE);
    Single(notasdark, "notasdark.png", MASKEDIMAGE | FILTEREDIMAGE);
    Strip(white, "white.png", 8, 64, MASKEDIMAGE | FILTEREDIMAGE);
    Replace(mapI, BlankMinimap());
    // The new minimap is blank: have the game draw it again at once.
    redomap = 1;
}

void FreeGameImages() {
    for (int* h : {&Gritty, &gritty2, &gritty3, &gritty4, &box, &boxO, &gem, &circle, &flame, &water,
                   &dark, &notasdark, &white, &mapI})
        Replace(*h, 0);
    for (int t = 0; t < 10; ++t) Replace(badi[t], 0);
}

void CreateEnemyImageTable() { std::fill(std::begin(badi), std::end(badi), 0); }
