// The game's frame on the real SDL2/OpenGL backend, with frame pacing off:
// one game per weekday at 1600 x 900 and 1280 x 960, a few hundred frames of
// a scripted walk each. Per game it reports the median and the 99th
// percentile in ms of
//   own    the frame steps' own work: the frame less the time in GL and the
//          present (batch sends, clears, uploads, flip, the end-of-frame sync)
//   whole  the whole frame, up to a one-pixel read that waits for the GPU
// and the most GL draw calls of a frame. The walk's keys reach the game as
// SDL key events, as the keyboard's would.
//
//   bench_gameframe [--frames N] [--only 1600x900|1280x960]
//                   [--play YYYY-MM-DD SCRIPT]...
// --play replaces the week by the given dates, each with its own control
// script (a game the bot played, recorded with playtool --record). --shot
// presses F11 in the given frames: the game saves its screenshot as a
// player's F11 does, into the benchmark's scratch copy of the data folder
// (tools/playtool/scratchdata.h), which goes when it ends.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/controls.h"
#include "framework/dates.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/settings.h"
#include "game/play.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "main/tables.h"
#include <SDL.h>

#include "platform/platform.h"
#include "platform/sdl/sdl_display.h"
#include "tools/playtool/args.h"
#include "tools/playtool/scratchdata.h"
#include "tools/playtool/script.h"
#include "world/images.h"
#include "world/lists.h"

namespace {

// One week: the Monday with the most enemies of the winter 2026/27, and the
// six days after it, Sunday's darkness last.
struct Day {
    const char* name;
    int y, m, d;
};
constexpr Day kDays[] = {{"Mon", 2027, 3, 29}, {"Tue", 2027, 3, 30}, {"Wed", 2027, 3, 31}, {"Thu", 2027, 4, 1},
                         {"Fri", 2027, 4, 2},  {"Sat", 2027, 4, 3},  {"Sun", 2027, 4, 4}};

struct Screen {
    int w, h;  // the window; its shape picks the virtual screen of the same size
};
constexpr Screen kScreens[] = {{1600, 900}, {1280, 960}};

// The walk: steps and digs in every direction, the minimap grown and
// shrunk, shots and the pulse buttons held.
constexpr const char* kWalk =
    "1-60 right\n"
    "61-110 down+button4\n"
    "111-170 left+button1\n"
    "171-200 up+button2\n"
    "201-260 right+down\n"
    "261-300 button1+button2+left\n";

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// The SDL key of player 1's default binding of each scripted control.
SDL_Keycode KeyOf(int control) {
    switch (control) {
        case CtlUp: return SDLK_UP;
        case CtlDown: return SDLK_DOWN;
        case CtlLeft: return SDLK_LEFT;
        case CtlRight: return SDLK_RIGHT;
        case CtlButton1: return SDLK_z;
        case CtlButton2: return SDLK_x;
        case CtlButton3: return SDLK_c;
        case CtlButton4: return SDLK_v;
        default: return SDLK_UNKNOWN;
    }
}

// Presses and releases the keys of the controls that change in this frame,
// as key events into SDL's queue: the platform takes them in like the
// keyboard's own.
void HoldControls(unsigned held, unsigned& down) {
    for (int c = 0; c < 20; ++c) {
        const unsigned bit = 1u << c;
        if (KeyOf(c) == SDLK_UNKNOWN || (held & bit) == (down & bit)) continue;
        SDL_Event e{};
        e.type = (held & bit) ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = (held & bit) ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = KeyOf(c);
        e.key.keysym.scancode = SDL_GetScancodeFromKey(KeyOf(c));
        SDL_PushEvent(&e);
    }
    down = held;
}

void PressKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
}

bool OpenDisplay(const Screen& s) {
    MyScrw = s.w;
    MyScrh = s.h;
    ChooseVirtualResolution();
    if (!Graphics(s.w, s.h, 0)) return false;
    SetVirtualResolution(static_cast<float>(JScrw), static_cast<float>(JScrh));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    std::string only;
    struct Played {
        Day day;
        std::vector<ScriptLine> script;
    };
    std::vector<Played> played;
    std::vector<int> shots;
    std::string error;
    auto usage = [](const std::string& why) {
        if (!why.empty()) std::fprintf(stderr, "bench: %s\n", why.c_str());
        std::fprintf(stderr,
                     "usage: bench_gameframe [--frames N] [--only WxH] [--play YYYY-MM-DD SCRIPT]... [--shot F]...\n");
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string o = argv[i];
        const int values = o == "--play" ? 2 : 1;
        if (o != "--frames" && o != "--only" && o != "--shot" && o != "--play") return usage("unknown option " + o);
        if (i + values >= argc) return usage(o + " needs " + (values == 2 ? "a date and a script" : "a value"));
        const std::string v = argv[++i];
        if (o == "--frames") {
            if (!ParseWhole(v, 10, 100000000, frames)) return usage("--frames needs a whole number from 10");
        } else if (o == "--only") {
            int w = 0, h = 0;
            if (!ParseSize(v, 1, 1, w, h) ||
                std::none_of(std::begin(kScreens), std::end(kScreens),
                             [&](const Screen& s) { return s.w == w && s.h == h; }))
                return usage("--only takes 1600x900 or 1280x960, not \"" + v + "\"");
            only = v;
        } else if (o == "--shot") {
            int f = 0;
            if (!ParseWhole(v, 1, 100000000, f)) return usage("--shot needs a frame number from 1");
            shots.push_back(f);
        } else {
            Played p{{"Play", 0, 0, 0}, {}};
            if (!ParseDateText(v, p.day.y, p.day.m, p.day.d) || p.day.d > MonthDays(p.day.m, p.day.y))
                return usage("not a date: " + v);
            if (!ReadScript(argv[++i], p.script, error)) return usage(std::string(argv[i]) + ": " + error);
            played.push_back(p);
        }
    }
    std::vector<ScriptLine> walk;
    if (!ParseScript(kWalk, walk, error)) {
        std::fprintf(stderr, "bench: walk: %s\n", error.c_str());
        return 1;
    }
    if (played.empty())
        for (const Day& day : kDays) played.push_back({day, walk});
    if (!EnterScratchDataFolder("bench") || !ChangeDir(WeekFolder())) {
        std::fprintf(stderr, "bench: no data folder Files/%s beside the benchmark\n", WeekFolder().c_str());
        return 1;
    }
    CreateFirstPhaseTables();
    CreateStartupTables();
    SetDefaults();
    FramePacing = 0;
    std::printf("frames per game %d, pacing off, budgets 4000/4000/2000; ms per frame: median / 99th percentile\n",
                frames);
    bool loaded = false;
    for (const Screen& s : kScreens) {
        const std::string size = std::to_string(s.w) + "x" + std::to_string(s.h);
        if (!only.empty() && only != size) continue;
        if (!OpenDisplay(s)) {
            std::fprintf(stderr, "bench: no %s display\n", size.c_str());
            return 1;
        }
        if (!loaded) {
            LoadCommon();
            LoadGameImages();
            loaded = true;
        }
        for (const Played& p : played) {
            const Day& day = p.day;
            DrawMax[1] = 4000;
            DrawMax[2] = 4000;
            DrawMax[3] = 2000;
            ChooseDate(day.y, day.m, day.d);
            InGame = 1;
            Game g;
            SetUpGame(g);
            std::vector<double> own, whole;
            long calls = 0;
            unsigned down = 0;
            for (int f = 1; f <= frames && g.endcode == EndRunning; ++f) {
                HoldControls(HeldInFrame(p.script, f), down);
                const bool shot = std::find(shots.begin(), shots.end(), f) != shots.end();
                if (shot) PressKey(SDLK_F11, true);
                const long calls0 = plat::sdl::draw_calls;
                plat::sdl::gl_ms = 0;
                plat::sdl::gl_timing = true;
                const double t0 = NowMs();
                GameFrame(g);
                FreePixmap(GrabPixmap(0, 0, 1, 1));  // waits for the GPU
                const double t1 = NowMs();
                plat::sdl::gl_timing = false;
                if (shot) PressKey(SDLK_F11, false);
                if (f <= 10) continue;  // warm-up: textures uploaded, caches filled
                whole.push_back(t1 - t0);
                own.push_back(t1 - t0 - plat::sdl::gl_ms);
                calls = std::max(calls, plat::sdl::draw_calls - calls0);
            }
            HoldControls(0, down);
            InGame = 0;
            std::printf("%s %04d-%02d-%02d %-9s own %6.3f / %6.3f   whole %7.2f / %7.2f   draw calls %ld   enemies %d\n",
                        day.name, day.y, day.m, day.d, size.c_str(), Percentile(own, 0.5), Percentile(own, 0.99),
                        Percentile(whole, 0.5), Percentile(whole, 0.99), calls, static_cast<int>(baddies.Count()));
            std::fflush(stdout);
        }
        EndGraphics();
    }
    return 0;
}
