// Sprite throughput: the same frame of N tinted, rotated, alpha-blended
// sprites drawn through the platform layer and through SDL's own renderer
// (OpenGL, batched), timed in milliseconds per frame.
//
//   bench_sprites [--seconds S] [--counts 1000,4000,16000] [--sizes 16,64]
//                 [--shots DIR]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_display.h"

namespace {

// Both renderers open a window of this size and clear it to the same colour, so each pushes the
// same number of pixels.
constexpr int W = 1280, H = 720;

// rot is an angle in degrees and spin the degrees added to it per frame, between -2 and 2. alpha
// runs from 0 to 1; run_ours passes it on as it is, run_sdl scales it to a byte.
struct Sprite {
    float x, y, rot, spin;
    uint8_t r, g, b;
    float alpha;
};

// A fixed little generator, so both renderers draw identical frames.
uint32_t lcg = 12345;
// The shift drops the low 8 bits, which repeat quickly in a generator of this kind, and leaves 24,
// as many as a float holds exactly. The largest result is 16777215 / 16777216, so it stays below
// 1.
float frand() {
    lcg = lcg * 1664525u + 1013904223u;
    return (lcg >> 8) / 16777216.0f;
}

std::vector<Sprite> make_sprites(int n) {
    // Reseeding makes the sprites depend on n alone, not on the rows measured before.
    lcg = 12345;
    std::vector<Sprite> s(n);
    for (Sprite& p : s) {
        p.x = frand() * W;
        p.y = frand() * H;
        p.rot = frand() * 360;
        p.spin = frand() * 4 - 2;
        // frand stays below 1, so each tint channel lands in 64 to 254 and cannot overflow the
        // byte.
        p.r = uint8_t(64 + frand() * 191);
        p.g = uint8_t(64 + frand() * 191);
        p.b = uint8_t(64 + frand() * 191);
        p.alpha = 0.3f + frand() * 0.7f;
    }
    return s;
}

// A soft round blob: white with alpha falling off towards the edge.
std::vector<uint8_t> blob(int size) {
    std::vector<uint8_t> px(size_t(size) * size * 4);
    // The middle falls between pixels when size is even: 7.5 for 16.
    float c = (size - 1) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance in units of the radius. For size 16, pixel (0, 0) gives about 10.6 / 8 =
            // 1.33, so its alpha is 0; pixel (7, 7) gives 0.088 and alpha 253.
            float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / (size / 2.0f);
            float a = d >= 1 ? 0 : 1 - d * d;
            uint8_t* p = &px[(size_t(y) * size + x) * 4];
            p[0] = 255;
            // Green alternates between 200 in even columns and 255 in odd ones, which gives the
            // round shape a visible direction when it turns.
            p[1] = uint8_t(200 + 55 * (x & 1));
            p[2] = 255;
            p[3] = uint8_t(a * 255);
        }
    return px;
}

double now_ms() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double cpu_ms() {  // CPU time of the whole process, the GL driver's threads included
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Sorts its own copy, so the caller's frames keep their order. An even count takes the upper of
// the two middle values: index 2 of 4.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Result {
    std::vector<double> wall;  // ms per frame, present included
    std::vector<double> cpu;   // process CPU ms per frame
    double submit = 0;         // total CPU ms issuing the draws
    long calls = 0;            // GL draw calls in one frame (our layer only)
    // Pools the frames of another round, so the medians are taken over all rounds' frames and not
    // over per-round medians. calls is a per-frame figure and therefore takes the maximum instead
    // of a sum.
    void add(const Result& r) {
        wall.insert(wall.end(), r.wall.begin(), r.wall.end());
        cpu.insert(cpu.end(), r.cpu.begin(), r.cpu.end());
        submit += r.submit;
        calls = std::max(calls, r.calls);
    }
    // Medians: load from other processes (the machine may be shared)
    // lengthens some frames; the median keeps the renderer's own cost.
    double wall_ms() const { return median(wall); }
    double cpu_ms() const { return median(cpu); }
    // submit and wall both grow once per timed frame, also across add, so this division is a true
    // mean.
    double submit_per_frame() const { return wall.empty() ? 0 : submit / wall.size(); }
};

// Runs `frame` until `seconds` have passed (at least 3 frames after 2 of
// warm-up). Each frame ends with `sync`, a one-pixel read that waits for the
// GPU, so a frame's time holds all of its work.
template <typename Frame, typename Sync>
Result time_frames(double seconds, Frame frame, Sync sync) {
    // Warm-up frames get a null pointer, which keeps their submit time out of the result. The sync
    // after them finishes their GPU work before the clock starts.
    for (int i = 0; i < 2; ++i) frame(nullptr);
    sync();
    Result r;
    double t0 = now_ms();
    while (r.wall.size() < 3 || now_ms() - t0 < seconds * 1000) {
        double f0 = now_ms(), c0 = cpu_ms();
        frame(&r.submit);
        sync();
        r.wall.push_back(now_ms() - f0);
        r.cpu.push_back(cpu_ms() - c0);
    }
    return r;
}

// ---- the platform layer -------------------------------------------------

Result run_ours(std::vector<Sprite> sprites, int size, double seconds, const std::string& shot) {
    // The display is opened and closed within each call, outside the timed frames. sprites is a
    // copy, so every run starts from the same angles.
    if (!Graphics(W, H, 0)) {
        std::fprintf(stderr, "bench: Graphics failed\n");
        std::exit(1);
    }
    int img = CreateImage(size, size, 1, FILTEREDIMAGE | DYNAMICIMAGE);
    uint8_t* px = LockImage(img);
    std::vector<uint8_t> b = blob(size);
    // Copies size * size * 4 bytes in one go, which relies on the locked image having four bytes
    // per pixel and no padding between rows.
    std::memcpy(px, b.data(), b.size());
    UnlockImage(img);
    MidHandleImage(img);

    auto frame = [&](double* submit) {
        PollSystem();
        SetClsColor(20, 20, 40);
        Cls();
        // Taken after the clear, so submit covers the blend mode and the sprite loop, not the
        // polling, clear or flip.
        double t0 = now_ms();
        SetBlend(ALPHABLEND);
        for (Sprite& s : sprites) {
            s.rot += s.spin;
            SetColor(s.r, s.g, s.b);
            SetAlpha(s.alpha);
            SetRotation(s.rot);
            DrawImage(img, s.x, s.y);
        }
        if (submit) *submit += now_ms() - t0;
        Flip(0);
    };
    auto sync = [] {
        int p = GrabPixmap(0, 0, 1, 1);
        FreePixmap(p);
    };
    Result r = time_frames(seconds, frame, sync);
    // draw_calls is a running total, so one extra untimed frame between two readings gives the
    // calls of a single frame.
    long calls0 = plat::sdl::draw_calls;
    frame(nullptr);
    r.calls = plat::sdl::draw_calls - calls0;
    if (!shot.empty()) {
        frame(nullptr);
        // Draws the picture again without advancing the angles and without a flip, because a back
        // buffer's contents are undefined once it has been swapped.
        SetClsColor(20, 20, 40);
        Cls();
        SetBlend(ALPHABLEND);
        for (const Sprite& s : sprites) {
            SetColor(s.r, s.g, s.b);
            SetAlpha(s.alpha);
            SetRotation(s.rot);
            DrawImage(img, s.x, s.y);
        }
        int p = GrabPixmap(0, 0, W, H);
        SavePixmapPNG(p, shot);
        FreePixmap(p);
    }
    FreeImage(img);
    EndGraphics();
    return r;
}

// ---- SDL's renderer -------------------------------------------------------

SDL_Window* sdl_window = nullptr;
// Window and renderer are made by the first run_sdl and reused by later ones; main destroys them
// at the end.
SDL_Renderer* sdl_renderer = nullptr;

Result run_sdl(std::vector<Sprite> sprites, int size, double seconds, const std::string& shot) {
    if (!sdl_window) {
        // The driver, batching and vsync hints are read when the renderer is created, so they must
        // come first. With vsync on, the present would wait for the screen and hide the renderer's
        // cost.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        sdl_window = SDL_CreateWindow("bench (SDL renderer)", 0, 0, W, H, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        sdl_renderer = sdl_window ? SDL_CreateRenderer(sdl_window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!sdl_renderer) {
            std::fprintf(stderr, "bench: SDL renderer failed: %s\n", SDL_GetError());
            std::exit(1);
        }
        SDL_RendererInfo info;
        SDL_GetRendererInfo(sdl_renderer, &info);
        std::printf("SDL renderer: %s\n", info.name);
    }
    SDL_ShowWindow(sdl_window);
    // SDL reads this hint when a texture is created, so setting it after the next line would not
    // affect tex.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // ABGR8888 names a packed 32-bit value; on a little-endian machine its bytes lie in memory as
    // R, G, B, A, the order blob writes.
    SDL_Texture* tex = SDL_CreateTexture(sdl_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, size, size);
    std::vector<uint8_t> b = blob(size);
    SDL_UpdateTexture(tex, nullptr, b.data(), size * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);

    // spin is false for the screenshot, which repeats the last angles.
    auto draw = [&](bool spin) {
        SDL_SetRenderDrawColor(sdl_renderer, 20, 20, 40, 255);
        SDL_RenderClear(sdl_renderer);
        for (Sprite& s : sprites) {
            if (spin) s.rot += s.spin;
            SDL_SetTextureColorMod(tex, s.r, s.g, s.b);
            SDL_SetTextureAlphaMod(tex, Uint8(s.alpha * 255));
            // dst is given by its top left corner, hence the half size taken off. The null centre
            // below makes SDL rotate about the middle of dst.
            SDL_FRect dst{s.x - size / 2.0f, s.y - size / 2.0f, float(size), float(size)};
            SDL_RenderCopyExF(sdl_renderer, tex, nullptr, &dst, s.rot, nullptr, SDL_FLIP_NONE);
        }
    };
    auto frame = [&](double* submit) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        double t0 = now_ms();
        draw(true);
        // With batching, SDL queues these draws and may send them to GL only at the present, so
        // submit here is mainly the cost of queueing, the clear included.
        if (submit) *submit += now_ms() - t0;
        SDL_RenderPresent(sdl_renderer);
    };
    auto sync = [] {
        uint32_t px;
        SDL_Rect r{0, 0, 1, 1};
        // Reading back makes SDL flush its queue and wait for the GPU; the pitch of 4 is one
        // pixel.
        SDL_RenderReadPixels(sdl_renderer, &r, SDL_PIXELFORMAT_ABGR8888, &px, 4);
    };
    Result r = time_frames(seconds, frame, sync);
    if (!shot.empty()) {
        draw(false);
        std::vector<uint8_t> px(size_t(W) * H * 4);
        // Read before the present, while the drawn frame is still in the back buffer.
        SDL_RenderReadPixels(sdl_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), W * 4);
        int p = CreatePixmap(W, H);
        std::memcpy(PixmapPixels(p), px.data(), px.size());
        SavePixmapPNG(p, shot);
        FreePixmap(p);
        SDL_RenderPresent(sdl_renderer);
    }
    SDL_DestroyTexture(tex);
    SDL_HideWindow(sdl_window);
    return r;
}

// atoi stops at the comma and the inner loop skips to it, so "16,64" gives 16 and 64. An empty
// text gives an empty list, a trailing comma adds nothing, and an entry that is no number becomes
// 0.
std::vector<int> parse_list(const char* s) {
    std::vector<int> out;
    for (const char* p = s; *p;) {
        out.push_back(std::atoi(p));
        while (*p && *p != ',') ++p;
        if (*p) ++p;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 2.0;
    std::vector<int> counts = {1000, 4000, 16000};
    std::vector<int> sizes = {16, 64};
    std::string shots;
    // Options are read in pairs, so a last argument without a partner is not looked at.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--seconds") seconds = std::atof(argv[i + 1]);
        else if (a == "--counts") counts = parse_list(argv[i + 1]);
        else if (a == "--sizes") sizes = parse_list(argv[i + 1]);
        else if (a == "--shots") shots = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: bench_sprites [--seconds S] [--counts a,b] [--sizes a,b] [--shots DIR]\n");
            return 2;
        }
    }

    std::printf("%-8s %6s | %8s %8s %6s | %8s %8s %6s | %7s %7s | %5s\n", "size", "N", "ours ms", "SDL ms",
                "ratio", "ours cpu", "SDL cpu", "ratio", "submit", "SDL sub", "draws");
    bool slower = false;
    for (int size : sizes)
        for (int n : counts) {
            std::vector<Sprite> sprites = make_sprites(n);
            std::string tag = std::to_string(size) + "_" + std::to_string(n);
            std::string s1 = shots.empty() ? "" : shots + "/ours_" + tag + ".png";
            std::string s2 = shots.empty() ? "" : shots + "/sdl_" + tag + ".png";
            // The renderers take turns in short rounds, so a change in the
            // machine's load weighs on both alike.
            Result ours, sdl;
            // The time is split over the rounds: 2 seconds give each renderer about 0.33 s per
            // round, and the minimum of 3 frames still yields 18 per row.
            const int rounds = 6;
            for (int round = 0; round < rounds; ++round) {
                // Only round 0 saves pictures, and it is even, so the odd branch passes empty
                // names.
                bool first = round == 0;
                if (round % 2 == 0) {
                    ours.add(run_ours(sprites, size, seconds / rounds, first ? s1 : ""));
                    sdl.add(run_sdl(sprites, size, seconds / rounds, first ? s2 : ""));
                } else {
                    sdl.add(run_sdl(sprites, size, seconds / rounds, ""));
                    ours.add(run_ours(sprites, size, seconds / rounds, ""));
                }
            }
            double ratio = ours.wall_ms() / sdl.wall_ms();
            double cratio = ours.cpu_ms() / sdl.cpu_ms();
            // A row counts as slower only if both wall and CPU time are over 5% higher: 1.10 and
            // 1.02 do not. It changes the closing note, not the exit code.
            if (ratio > 1.05 && cratio > 1.05) slower = true;
            std::printf("%2dx%-5d %6d | %8.2f %8.2f %6.2f | %8.2f %8.2f %6.2f | %7.2f %7.2f | %5ld\n", size, size,
                        n, ours.wall_ms(), sdl.wall_ms(), ratio, ours.cpu_ms(), sdl.cpu_ms(), cratio,
                        ours.submit_per_frame(), sdl.submit_per_frame(), ours.calls);
            std::fflush(stdout);
        }
    std::printf("median per frame: wall ms, process CPU ms (the GL driver's threads included), CPU ms\n"
                "issuing the draws, GL draw calls; ratio = ours / SDL (below 1: ours is faster)%s\n",
                slower ? "; some rows slower than SDL's renderer" : "");
    // The renderer belongs to the window, so it goes first.
    if (sdl_renderer) SDL_DestroyRenderer(sdl_renderer);
    if (sdl_window) SDL_DestroyWindow(sdl_window);
    return 0;
}
