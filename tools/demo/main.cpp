// A small program over the platform layer's real backend.
//
//   platform_demo shot OUT.png [FONT.ttf]
//       Makes images and fonts, draws them in a small window, closes it and
//       opens a 640 x 480 window (textures must survive), draws the scene
//       below, saves a screenshot of it and prints facts the end-to-end
//       test checks ("text <name> <x> <y> <width> <height>").
//   platform_demo keys [SECONDS]
//       Opens a window, prints "ready", then one line per key press
//       ("KeyHit <vk> <count>") and typed character ("GetChar <code>")
//       until the window is closed or SECONDS (default 20) have passed;
//       prints "bye" at the end.
//   platform_demo show [FONT.ttf]
//       Draws the test scene until the window is closed (for looking).
//   platform_demo modes
//       Prints the display modes ("mode <w> <h> <depth> <hertz>").
//   platform_demo batch
//       Prints the GL draw calls of a frame of 500 sprites of one image and
//       of one alternating between two images ("drawcalls <kind> <n>").
//   platform_demo mouse W H DEPTH [SECONDS]
//       Moves the pointer to (100, 100) in a W x H display (DEPTH 0 a
//       window, else full screen), prints "warped", then "mouse <x> <y>"
//       whenever the reported position changes.
//   platform_demo fullscreen W H OUT.png [FONT.ttf]
//       Opens W x H full screen, draws the scene stretched over it, saves a
//       screenshot, prints "shown" and keeps the picture up until a line
//       arrives on stdin.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_display.h"  // the renderer's draw-call count

namespace {

const char* default_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Assets {
    int picture = 0;  // 64 x 64 quadrants, black (masked) centre
    int blob = 0;     // 32 x 32 soft white disc
    int halfmask = 0; // 32 x 16: left half opaque magenta, right half alpha 100
    int dynamic = 0;  // 16 x 16, rewritten while the program runs
    int font = 0;
};

void put(uint8_t* px, int w, int x, int y, int r, int g, int b, int a) {
    uint8_t* p = px + (size_t(y) * w + x) * 4;
    p[0] = uint8_t(r);
    p[1] = uint8_t(g);
    p[2] = uint8_t(b);
    p[3] = uint8_t(a);
}

// The test picture goes through a PNG file so loading (with the black mask)
// is part of the run: quadrants red, green, blue, white, a black centre.
int make_picture(const std::string& tmpPng) {
    int pm = CreatePixmap(64, 64);
    uint8_t* px = PixmapPixels(pm);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int q = (y >= 32) * 2 + (x >= 32);
            static const int col[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
            bool centre = x >= 24 && x < 40 && y >= 24 && y < 40;
            if (centre) put(px, 64, x, y, 0, 0, 0, 255);
            else put(px, 64, x, y, col[q][0], col[q][1], col[q][2], 255);
        }
    if (!SavePixmapPNG(pm, tmpPng)) std::fprintf(stderr, "demo: cannot write %s\n", tmpPng.c_str());
    FreePixmap(pm);
    return LoadImage(tmpPng, MASKEDIMAGE);
}

int make_blob() {
    int img = CreateImage(32, 32, 1, FILTEREDIMAGE | DYNAMICIMAGE);
    uint8_t* px = LockImage(img);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float d = std::sqrt((x - 15.5f) * (x - 15.5f) + (y - 15.5f) * (y - 15.5f)) / 16.0f;
            put(px, 32, x, y, 255, 255, 255, d >= 1 ? 0 : int((1 - d) * 255));
        }
    UnlockImage(img);
    MidHandleImage(img);
    return img;
}

int make_halfmask() {
    int img = CreateImage(32, 16, 1, 0);
    uint8_t* px = LockImage(img);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) put(px, 32, x, y, 255, 0, 255, x < 16 ? 255 : 100);
    UnlockImage(img);
    return img;
}

void fill(int image, int r, int g, int b) {
    uint8_t* px = LockImage(image);
    if (!px) return;
    int w = ImageWidth(image), h = ImageHeight(image);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) put(px, w, x, y, r, g, b, 255);
    UnlockImage(image);
}

Assets make_assets(const std::string& font, const std::string& tmpPng) {
    Assets a;
    a.picture = make_picture(tmpPng);
    a.blob = make_blob();
    a.halfmask = make_halfmask();
    a.dynamic = CreateImage(16, 16, 1, DYNAMICIMAGE);
    fill(a.dynamic, 0, 0, 255);
    a.font = LoadImageFont(font, 24);
    if (!a.picture || !a.blob || !a.halfmask) std::fprintf(stderr, "demo: an image failed to load\n");
    if (!a.font) std::fprintf(stderr, "demo: font %s failed to load\n", font.c_str());
    return a;
}

void reset_state() {
    SetRotation(0);
    SetScale(1, 1);
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetBlend(ALPHABLEND);
    SetHandle(0, 0);
}

struct Rgb {
    int r, g, b;
};

// A solid 100 x 60 bar at (x, y) with its right half drawn again in the
// given blend mode, colour and alpha.
void blended_bar(int x, int y, Rgb base, int blend, Rgb over, float alpha = 1) {
    SetBlend(SOLIDBLEND);
    SetColor(base.r, base.g, base.b);
    DrawRect(x, y, 100, 60);
    SetBlend(blend);
    SetColor(over.r, over.g, over.b);
    SetAlpha(alpha);
    DrawRect(x + 50, y, 50, 60);
    reset_state();
}

// The scene of the screenshot, 640 x 480; the end-to-end test probes it.
void draw_scene(const Assets& a, bool report) {
    SetClsColor(30, 30, 60);
    Cls();
    reset_state();

    // Test picture at scale 1 and 2 (nearest sampling, masked centre).
    SetBlend(MASKBLEND);
    DrawImage(a.picture, 20, 20);
    SetScale(2, 2);
    DrawImage(a.picture, 100, 20);
    reset_state();

    // A yellow square turned 45 degrees about its top-left corner (300, 40).
    SetColor(255, 255, 0);
    SetRotation(45);
    DrawRect(300, 40, 60, 60);
    reset_state();

    // Alpha: blue at 0.5 over the right half of a red bar.
    blended_bar(400, 20, {255, 0, 0}, ALPHABLEND, {0, 0, 255}, 0.5f);
    // Light: (100, 50, 20) added over the right half of a grey bar.
    blended_bar(400, 100, {60, 60, 60}, LIGHTBLEND, {100, 50, 20});
    // Shade: (128, 255, 0) multiplied over the right half of a light bar.
    blended_bar(520, 20, {200, 200, 200}, SHADEBLEND, {128, 255, 0});

    // Mask: the half with alpha 100 is not drawn at all.
    SetBlend(MASKBLEND);
    DrawImage(a.halfmask, 520, 100);
    reset_state();

    // A written image: drawn, rewritten green, drawn again in the same
    // frame; the first copy keeps the pixels it had when it was drawn.
    SetScale(2, 2);
    DrawImage(a.dynamic, 580, 100);
    fill(a.dynamic, 0, 200, 0);
    DrawImage(a.dynamic, 580, 140);
    reset_state();

    // Tinted, rotated sprites: alpha-blended on the left, additive on the right.
    for (int i = 0; i < 12; ++i) {
        SetBlend(i < 6 ? ALPHABLEND : LIGHTBLEND);
        SetColor(i % 3 == 0 ? 255 : 80, i % 3 == 1 ? 255 : 80, i % 3 == 2 ? 255 : 80);
        SetAlpha(0.7f);
        SetRotation(i * 30.0f);
        SetScale(1.0f + (i % 4) * 0.25f, 1.0f);
        DrawImage(a.blob, 40.0f + i * 48, 220);
    }
    reset_state();

    // Filled oval and a line.
    SetColor(0, 255, 255);
    DrawOval(300, 300, 80, 40);
    SetColor(255, 128, 0);
    DrawLine(400, 310, 600, 310);
    SetRotation(-30);
    SetScale(2, 2);
    SetColor(255, 0, 128);
    DrawRect(480, 380, 40, 10);
    reset_state();

    // Text in the FreeType font and in the fallback font.
    const std::string hello = "Hello, World";
    SetImageFont(a.font);
    SetColor(255, 255, 255);
    DrawText(hello, 20, 300);
    if (report) std::printf("text truetype %d %d %d %d\n", 20, 300, TextWidth(hello), TextHeight(hello));
    const std::string fb = "FALLBACK 123";
    SetImageFont(0);
    SetColor(0, 255, 0);
    DrawText(fb, 20, 360);
    if (report) std::printf("text fallback %d %d %d %d\n", 20, 360, TextWidth(fb), TextHeight(fb));
    SetImageFont(a.font);
    SetScale(2, 2);
    SetColor(255, 255, 255);
    DrawText("Big", 20, 400);
    reset_state();
}

int run_shot(const std::string& out, const std::string& font) {
    AppTitle("platform demo");
    // Images and fonts made before any window exists, drawn in a small
    // window (textures made), then the window closes and reopens at
    // another size: the textures must still be there.
    Assets a = make_assets(font, out + ".picture.png");
    if (!Graphics(320, 240, 0)) {
        std::fprintf(stderr, "demo: cannot open a window\n");
        return 1;
    }
    draw_scene(a, false);
    Flip(0);
    EndGraphics();
    if (!Graphics(640, 480, 0)) {
        std::fprintf(stderr, "demo: cannot reopen the window\n");
        return 1;
    }
    std::printf("window %d %d\n", GraphicsWidth(), GraphicsHeight());
    fill(a.dynamic, 255, 160, 0);
    draw_scene(a, true);
    int pm = GrabPixmap(0, 0, 640, 480);
    int ok = SavePixmapPNG(pm, out, 9);
    FreePixmap(pm);
    Flip(0);
    PollSystem();
    EndGraphics();
    DeleteFile(out + ".picture.png");
    std::printf("saved %d\n", ok);
    return ok ? 0 : 1;
}

int run_show(const std::string& font) {
    AppTitle("platform demo");
    if (!Graphics(640, 480, 0)) return 1;
    Assets a = make_assets(font, "/tmp/platform_demo_picture.png");
    while (!AppTerminate() && !KeyHit(27)) {
        draw_scene(a, false);
        Flip(-1);
        Delay(10);
    }
    return 0;
}

int run_modes() {
    int n = CountGraphicsModes();
    for (int i = 0; i < n; ++i) {
        int w = 0, h = 0, d = 0, hz = 0;
        GetGraphicsMode(i, w, h, d, hz);
        std::printf("mode %d %d %d %d\n", w, h, d, hz);
    }
    return 0;
}

// Full screen at W x H with the scene stretched over it (virtual 640 x 480);
// the screenshot holds the window's own pixels. After "shown" the picture
// stays on screen until a line arrives on stdin.
int run_fullscreen(int w, int h, const std::string& out, const std::string& font) {
    int depth = 0;
    for (int d : {32, 24, 16})
        if (GraphicsModeExists(w, h, d, 0)) {
            depth = d;
            break;
        }
    std::printf("depth %d\n", depth);
    if (!depth || !Graphics(w, h, depth, 60, 0)) {
        std::fprintf(stderr, "demo: cannot open %dx%d full screen\n", w, h);
        return 1;
    }
    Assets a = make_assets(font, out + ".picture.png");
    SetVirtualResolution(640, 480);
    draw_scene(a, false);
    int pm = GrabPixmap(0, 0, w, h);
    int ok = SavePixmapPNG(pm, out, 9);
    FreePixmap(pm);
    Flip(0);
    PollSystem();
    DeleteFile(out + ".picture.png");
    std::printf("window %d %d\nsaved %d\nshown\n", GraphicsWidth(), GraphicsHeight(), ok);
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin)) {}
    EndGraphics();
    return ok ? 0 : 1;
}

// Draw calls of one frame of 500 sprites of one image in changing colour,
// alpha, scale and rotation (one batch), then of 500 sprites alternating
// between two images (a batch each).
int run_batch() {
    if (!Graphics(320, 240, 0)) return 1;
    int a = CreateImage(8, 8, 1, FILTEREDIMAGE);
    int b = CreateImage(8, 8, 1, FILTEREDIMAGE);
    fill(a, 255, 0, 0);
    fill(b, 0, 255, 0);
    for (int pass = 0; pass < 2; ++pass) {
        Cls();
        long before = plat::sdl::draw_calls;
        for (int i = 0; i < 500; ++i) {
            SetColor(i % 256, 255 - i % 256, 128);
            SetAlpha((i % 10) / 10.0f);
            SetScale(1 + (i % 3), 1);
            SetRotation(float(i));
            DrawImage(pass == 1 && i % 2 ? b : a, float(i % 300), float(i % 200));
        }
        Flip(0);
        std::printf("drawcalls %s %ld\n", pass == 0 ? "same" : "alternating", plat::sdl::draw_calls - before);
    }
    EndGraphics();
    return 0;
}

// The pointer in a display of W x H (DEPTH 0: a window; otherwise full
// screen): moves it to (100, 100), prints "warped", then prints
// "mouse <x> <y>" whenever the position the layer reports changes, for
// SECONDS.
int run_mouse(int w, int h, int depth, int seconds) {
    AppTitle("platform demo mouse");
    if (!Graphics(w, h, depth, 60, 0)) return 1;
    Cls();
    Flip(0);
    PollSystem();
    MoveMouse(100, 100);
    std::printf("warped\n");
    std::fflush(stdout);
    int lx = -1, ly = -1;
    int end = MilliSecs() + seconds * 1000;
    while (!AppTerminate() && MilliSecs() < end) {
        PollSystem();
        if (MouseX() != lx || MouseY() != ly) {
            lx = MouseX();
            ly = MouseY();
            std::printf("mouse %d %d\n", lx, ly);
            std::fflush(stdout);
        }
        Cls();
        Flip(0);
        Delay(5);
    }
    EndGraphics();
    return 0;
}

int run_keys(int seconds) {
    AppTitle("platform demo keys");
    if (!Graphics(320, 240, 0)) {
        std::fprintf(stderr, "demo: cannot open a window\n");
        return 1;
    }
    SetClsColor(0, 0, 0);
    Cls();
    Flip(0);
    PollSystem();
    FlushKeys();
    std::printf("ready\n");
    std::fflush(stdout);
    int end = MilliSecs() + seconds * 1000;
    while (!AppTerminate() && MilliSecs() < end) {
        PollSystem();
        for (int vk = 1; vk < 256; ++vk) {
            int n = KeyHit(vk);
            if (n) std::printf("KeyHit %d %d\n", vk, n);
        }
        for (int c = GetChar(); c; c = GetChar()) std::printf("GetChar %d\n", c);
        std::fflush(stdout);
        Cls();
        Flip(0);
        Delay(5);
    }
    std::printf("bye\n");
    EndGraphics();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "shot" && argc > 2) return run_shot(argv[2], argc > 3 ? argv[3] : default_font);
    if (mode == "keys") return run_keys(argc > 2 ? std::atoi(argv[2]) : 20);
    if (mode == "show") return run_show(argc > 2 ? argv[2] : default_font);
    if (mode == "modes") return run_modes();
    if (mode == "batch") return run_batch();
    if (mode == "mouse" && argc > 4)
        return run_mouse(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), argc > 5 ? std::atoi(argv[5]) : 10);
    if (mode == "fullscreen" && argc > 4)
        return run_fullscreen(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], argc > 5 ? argv[5] : default_font);
    std::fprintf(stderr,
                 "usage: platform_demo shot OUT.png [FONT.ttf]\n"
                 "       platform_demo keys [SECONDS]\n"
                 "       platform_demo show [FONT.ttf]\n"
                 "       platform_demo modes\n"
                 "       platform_demo batch\n"
                 "       platform_demo mouse W H DEPTH [SECONDS]\n"
                 "       platform_demo fullscreen W H OUT.png [FONT.ttf]\n");
    return 2;
}
