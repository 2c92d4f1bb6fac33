// CPU cost of the interface frames, as the game runs them (frame routine,
// pacing and flip included) in a window under the real backend:
//   title     the title screen with an empty score table
//   options   the same with the options panel open
//   scores50  the title screen with 50 records of the chosen date (score
//             panel: graph, ranking, thanks box)
// Besides, "blank" (a cleared frame and the flip) and "backdrop" (the title's
// diagonal stripes alone) show the floor of the software rasteriser.
// For each: frames, frames per second, draw calls per frame, process CPU
// (every thread, the GL driver's too) per frame as median, 99th percentile
// and mean, the main thread's share of it (the game's code, the GL calls
// and the flip's copy), and the share of one core over the run, which is the
// idle cost of the screen.
//
//   bench_ui [--seconds S] [--size WxH]     (run from the build folder)
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/dates.h"
#include "framework/appstate.h"
#include "framework/display.h"
#include "framework/frame.h"
#include "framework/hooks.h"
#include "framework/settings.h"
#include "game/state.h"
#include "main/backdrop.h"
#include "main/chosendate.h"
#include "main/credits.h"
#include "game/dayrules.h"
#include "main/hookup.h"
#include "main/startup.h"
#include "main/tables.h"
#include "main/title.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_display.h"
#include "scores/scoretable.h"
#include "tools/playtool/args.h"
#include "tools/playtool/scratchdata.h"

namespace {

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void FillScores(int count) {
    ClearList(Highscores);
    for (int i = 0; i < count; ++i) {
        auto r = std::make_shared<Scores>();
        r->Name = "Player " + Str(i + 1);
        r->Score = 1000 + 137 * ((i * 7919) % 50);
        r->Timestamp = 1000000 - i;
        r->GameMode = DateCode(MyD, MyM, MyY);
        r->Level = GameLevel;
        r->GameFlags = GameFlags;
        ListAddLast(Highscores, r);
    }
}

// Prints the figures of one screen: `frame` draws and shows one frame.
void Measure(const char* name, double seconds, void (*frame)(void*), void* arg);

struct TitleRun {
    TitleState s;
};

void Run(const char* name, double seconds) {
    TitleRun t;
    for (int i = 0; i < 40; ++i) TitleFrame(t.s);  // slide-in, panel open
    Measure(name, seconds, [](void* a) { TitleFrame(static_cast<TitleRun*>(a)->s); }, &t);
}

// The floor: a cleared frame and the flip, paced like every frame.
void Blank(double seconds) {
    Measure("blank", seconds, [](void*) {
        Cls();
        FrameWait();
        Flip(0);
        FrameRate();
    }, nullptr);
}

void Measure(const char* name, double seconds, void (*frame)(void*), void* arg) {
    std::vector<double> cpu;
    const double wall0 = Seconds(CLOCK_MONOTONIC), cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double main0 = Seconds(CLOCK_THREAD_CPUTIME_ID);
    double last = cpu0;
    const long calls0 = plat::sdl::draw_calls;
    while (Seconds(CLOCK_MONOTONIC) - wall0 < seconds) {
        frame(arg);
        const double now = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        cpu.push_back((now - last) * 1000.0);
        last = now;
    }
    const double wall = Seconds(CLOCK_MONOTONIC) - wall0, used = last - cpu0;
    const double mainUsed = Seconds(CLOCK_THREAD_CPUTIME_ID) - main0;
    const double calls = double(plat::sdl::draw_calls - calls0) / double(cpu.size());
    std::vector<double> sorted = cpu;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    std::printf("%-9s %4zu frames %5.1f fps %4.0f calls  CPU ms/frame: median %5.2f p99 %5.2f mean %5.2f"
                " (main thread %5.2f)  %5.1f %% of a core\n",
                name, n, double(n) / wall, calls, sorted[n / 2], sorted[std::min(n - 1, n * 99 / 100)],
                used * 1000.0 / double(n), mainUsed * 1000.0 / double(n), 100.0 * used / wall);
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 5;
    int w = 800, h = 600;
    for (int i = 1; i < argc; i += 2) {
        const std::string o = argv[i];
        int s = 0;
        const bool ok = i + 1 < argc && (o == "--seconds"          ? ParseWhole(argv[i + 1], 1, 86400, s)
                                         : o == "--size" ? ParseSize(argv[i + 1], 320, 200, w, h)
                                                         : false);
        if (!ok) {
            std::fprintf(stderr, "usage: bench_ui [--seconds S] [--size WxH]\n");
            return 2;
        }
        if (o == "--seconds") seconds = s;
    }
    FirstPhase();
    StartupTables();
    // A scratch copy of the data folder: the display marker and anything
    // else saved stays off the player's files.
    if (!EnterScratchDataFolder("bench_ui")) return 1;
    SetDefaults();
    Options[1] = 0;
    Options[5] = w;
    Options[6] = h;
    Options[7] = 0;
    ChangeDir(WeekFolder());
    ConnectHooks();
    hook::LoadGame = nullptr;  // no engine test: the budgets do not matter here
    hook::LoadScores = nullptr;
    hook::SaveScores = nullptr;
    ChangeRes();
    StartupState();
    GameMode = 1;
    std::printf("bench_ui: %dx%d window, %.0f s a screen\n", w, h, seconds);

    FillScores(0);
    Blank(seconds);
    Measure("backdrop", seconds, [](void*) {
        DrawTitleBackdrop();
        FrameWait();
        Flip(0);
        FrameRate();
    }, nullptr);
    Run("title", seconds);
    OptionScreen = 1;
    Run("options", seconds);
    OptionScreen = 0;
    FillScores(50);
    Run("scores50", seconds);
    EndGraphics();
    return 0;
}
