// The title screen with many stored records, on the headless backend (the
// game's own work only; drawing is recorded, not rendered): the time of the
// start-up sequence that reads a completion file and a score file of N
// records each (score records of mixed dates, a few thousand of the shown
// date), and the wall time of a title frame, median and 99th percentile.
//
//   bench_title [--records N] [--frames F]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/dates.h"
#include "framework/exitseq.h"
#include "framework/settings.h"
#include "game/complete.h"
#include "game/state.h"
#include "main/chosendate.h"
#include "main/startup.h"
#include "main/title.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "scores/scoretable.h"
#include "world/lists.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

uint32_t g_seed = 2024;
uint32_t Next() { return g_seed = g_seed * 1664525u + 1013904223u; }

// Completion records of dates over two centuries.
void WriteCompletions(const fs::path& file, long n) {
    std::string bytes;
    bytes.reserve(size_t(n) * 6);
    for (long i = 0; i < n; ++i) {
        const uint32_t year = 1900 + Next() % 200;
        bytes += char(1 + Next() % 28);
        bytes += char(1 + Next() % 12);
        for (int s = 0; s < 32; s += 8) bytes += char((year >> s) & 0xFF);
    }
    std::ofstream(file, std::ios::binary) << bytes;
}

// Score records of dates within three years of today, newest first as the
// game writes them.
void WriteScores(const fs::path& file, long n, int d, int m, int y) {
    std::ofstream out(file, std::ios::binary);
    std::string best;
    for (int k = 1; k <= 30; ++k) best += k < 30 ? "0|" : "1\r\n";
    for (long i = 0; i < n; ++i) {
        int dd = 1 + Next() % 28, mm = 1 + Next() % 12, yy = y - 1 + int(Next() % 3);
        if (i % 300 == 0) dd = d, mm = m, yy = y;  // some of the shown date
        const long long stamp = 1700000000000LL + (n - i) * 1000;
        out << (Next() % 100000) << "|Player " << (i % 97) << "|" << (Next() % 16) << "|" << stamp << "|0|"
            << DateCode(dd, mm, yy) << "|0|0\r\n" << best;
    }
}

struct Exited {};
[[noreturn]] void ThrowExit(int) { throw Exited{}; }

struct Stats {
    double median, p99, mean;
};

Stats Of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)], sum / double(v.size())};
}

}  // namespace

int main(int argc, char** argv) {
    long records = 1000000;
    int frames = 300;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--records")) records = std::atol(argv[i + 1]);
        if (!std::strcmp(argv[i], "--frames")) frames = std::atoi(argv[i + 1]);
    }
    char tmpl[] = "/tmp/bench_titleXXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    const fs::path root = tmpl;
    fs::create_directories(root / "Files" / "237");
    fs::create_directories(root / "Files" / "Common");
    fs::current_path(root);

    headless::Reset();
    FirstPhase();
    StartupTables();
    WriteCompletions(root / "Files" / "237" / "complete.dat", records);
    WriteScores(root / "Files" / "237" / "scores.dat", records, ToD, ToM, ToY);
    std::printf("title: %ld completion records (%.1f MB), %ld score records (%.1f MB), %d frames\n", records,
                double(fs::file_size(root / "Files" / "237" / "complete.dat")) / 1e6, records,
                double(fs::file_size(root / "Files" / "237" / "scores.dat")) / 1e6, frames);

    const auto t0 = Clock::now();
    StartupSequence();  // the loading wait runs on the manual clock: no wall time
    const auto t1 = Clock::now();
    std::printf("  start-up (settings, display, scores, completions): %.0f ms; %zu scores, %zu completions read\n",
                Ms(t0, t1), Highscores.Count(), complete.Count());

    TitleState s;
    GameMode = 1;
    std::vector<double> first, steady;
    size_t draws = 0;
    for (int f = 0; f < frames; ++f) {
        headless::ClearDraws();
        const auto a = Clock::now();
        TitleFrame(s);
        const auto b = Clock::now();
        (f < 40 ? first : steady).push_back(Ms(a, b));
        draws = headless::Draws().size();
    }
    std::printf("  %zu draw calls in the last frame; %zu scores left after the graph's pruning\n", draws,
                Highscores.Count());
    const Stats in = Of(first), on = Of(steady);
    std::printf("  title frame while sliding in (40 frames): median %.3f ms, p99 %.3f ms, max %.3f ms\n", in.median,
                in.p99, *std::max_element(first.begin(), first.end()));
    if (!steady.empty())
        std::printf("  title frame after (%zu frames): median %.3f ms, p99 %.3f ms, mean %.3f ms\n", steady.size(),
                    on.median, on.p99, on.mean);

    // A terminate request that is already there when the start begins: the
    // time until the exit sequence has run (its saves included).
    // As a fresh process: nothing read yet.
    Highscores.Clear();
    ClearList(complete);
    NoteRead(ScoresStore, FileRead::NotRead);
    NoteRead(CompletionStore, FileRead::NotRead);
    NoteRead(SettingsStore, FileRead::NotRead);
    headless::Reset();
    fs::current_path(root);
    FirstPhase();
    StartupTables();
    ExitProcess = ThrowExit;
    headless::Terminate();
    const auto t2 = Clock::now();
    try {
        StartupSequence();
        RunTitleScreen();
    } catch (const Exited&) {
    }
    const auto t3 = Clock::now();
    std::printf("  terminate request during the start-up: the process would end after %.0f ms; scores.dat %.1f MB"
                " after it\n", Ms(t2, t3), double(fs::file_size(root / "Files" / "237" / "scores.dat")) / 1e6);
    fs::current_path("/");
    fs::remove_all(root);
    return 0;
}
