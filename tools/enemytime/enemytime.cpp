// enemytime YYYY-MM-DD [--frames N] [--res WxH] [--enemies N]
//
// Times the enemy pass alone: the level set-up of the date, then N frames
// (default 2000) in which only the frame's opening (clear, camera) and the
// enemy pass run, the box standing on its start cell. Prints the enemies at
// the start and the end and the pass's time per frame in milliseconds:
// median, 99th percentile and the slowest. --enemies N tops the list up to
// N enemies for a load test: kinds 1 to 5 in turn on the empty cells outside
// the start region, row by row (a cell may take several). Build it in
// Release for figures.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/dates.h"
#include "game/frame/enemies.h"
#include "game/frame/framestart.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tools/playtool/args.h"
#include "tools/playtool/opengame.h"
#include "world/cave.h"
#include "world/lists.h"

namespace {

void TopUpEnemies(const Game& g, size_t wanted) {
    const int start = pam[CellIndex(g.px, g.py)];
    for (int pass = 0; baddies.Count() < wanted && pass < 64; ++pass)
        for (int i = 0; i < CaveCells && baddies.Count() < wanted; ++i) {
            if (map[i] != TileEmpty || pam[i] == start) continue;
            bad = std::make_shared<die>();
            bad->x = i % CaveStride;
            bad->y = i / CaveStride;
            bad->t = 1 + static_cast<int>(baddies.Count() % 5);
            bad->hp = 10;
            ListAddLast(baddies, bad);
        }
}

}  // namespace

int main(int argc, char** argv) {
    int y = 0, m = 0, d = 0, frames = 2000, w = 1600, h = 900, enemies = 0;
    auto usage = [](const std::string& why) {
        if (!why.empty()) std::fprintf(stderr, "enemytime: %s\n", why.c_str());
        std::fprintf(stderr, "usage: enemytime YYYY-MM-DD [--frames N] [--res WxH] [--enemies N]\n");
        return 2;
    };
    if (argc < 2) return usage("");
    if (!ParseDateText(argv[1], y, m, d) || d > MonthDays(m, y)) return usage(std::string("not a date: ") + argv[1]);
    for (int i = 2; i < argc; i += 2) {
        const std::string o = argv[i];
        if (o != "--frames" && o != "--enemies" && o != "--res") return usage("unknown option " + o);
        if (i + 1 >= argc) return usage(o + " needs a value");
        const std::string v = argv[i + 1];
        const bool ok = o == "--frames"    ? ParseWhole(v, 1, 100000000, frames)
                        : o == "--enemies" ? ParseWhole(v, 0, 1000000, enemies)
                                           : ParseSize(v, 320, 200, w, h);
        if (!ok) return usage(o + " does not take \"" + v + "\"");
    }
    if (!OpenHeadlessGame("enemytime", w, h)) return 1;
    ChooseDate(y, m, d);
    InGame = 1;
    Game g;
    SetUpGame(g);
    TopUpEnemies(g, static_cast<size_t>(enemies));
    const size_t before = baddies.Count();

    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(frames));
    for (int f = 0; f < frames; ++f) {
        ++g.frame;
        FrameStartStep(g);
        const auto t0 = std::chrono::steady_clock::now();
        EnemyStep(g);
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        headless::ClearDraws();
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))]; };
    std::printf("date %04d-%02d-%02d weekday %d enemies %zu..%zu frames %d\n", y, m, d, PlayDay, before,
                baddies.Count(), frames);
    std::printf("enemy pass ms: median %.4f p99 %.4f max %.4f\n", at(0.5), at(0.99), ms.back());
    return 0;
}
