// cavetool FIRST [LAST] [--png PATH] [--jobs N] [--fallbacks-only] [--quiet]
//
// Runs the level set-up of the date FIRST (YYYY-MM-DD), or of every date
// from FIRST to LAST, and prints each date's summary (game/setup/levelsummary.h)
// in date order. --png writes the cave as a picture, one pixel per cell
// coloured by tile code (start white, exit red); for a range PATH is a
// folder that receives YYYY-MM-DD.png per date. A range runs in N worker
// processes (default: every core), since the set-up works on globals;
// they take chunks of dates in turn and the output is merged in date
// order. --fallbacks-only prints only the dates that needed a fallback
// rule, --quiet no summaries at all; the totals go to stderr.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/dates.h"
#include "game/setup/levelgrid.h"
#include "game/setup/levelsetup.h"
#include "game/setup/levelsummary.h"
#include "game/state.h"
#include "platform/platform.h"
#include "world/cave.h"

namespace {

struct Date {
    int y, m, d;
};

bool ParseDate(const char* s, Date& out) {
    return std::sscanf(s, "%d-%d-%d", &out.y, &out.m, &out.d) == 3 && out.m >= 1 && out.m <= 12 &&
           out.d >= 1 && out.d <= 31;
}

Date NextDay(Date t) {
    ::NextDay(t.d, t.m, t.y);
    return t;
}

bool After(const Date& a, const Date& b) {
    if (a.y != b.y) return a.y > b.y;
    if (a.m != b.m) return a.m > b.m;
    return a.d > b.d;
}

std::string DateName(const Date& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.y, t.m, t.d);
    return buf;
}

void TileColour(int code, uint8_t* p) {
    uint8_t r = 0, g = 0, b = 0;
    if (code == TileEmpty) {
        r = g = b = 24;
    } else if (code == TileDirt) {
        r = 120; g = 84; b = 48;
    } else if (code == TileRock) {
        r = g = b = 128;
    } else if (code % 100 == 1) {
        r = 160; g = 120; b = 80;
    } else if (code == TileGem) {
        r = 0; g = 220; b = 255;
    } else if (code > 50 && code < 100) {
        r = 255; g = 210; b = 0;
        if (code == 56 || code == 57) { r = 255; g = 120; b = 255; }
    } else {
        r = 255; g = 0; b = 255;
    }
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = 255;
}

bool WritePicture(const std::string& path, const Game& g) {
    const int pm = CreatePixmap(CaveLast + 1, CaveLast + 1);
    uint8_t* px0 = PixmapPixels(pm);
    if (!px0) return false;
    for (int y = 0; y <= CaveLast; ++y)
        for (int x = 0; x <= CaveLast; ++x)
            TileColour(map[CellIndex(x, y)], px0 + 4 * (y * (CaveLast + 1) + x));
    auto mark = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b) {
        if (!InGrid(x, y)) return;
        uint8_t* p = px0 + 4 * (y * (CaveLast + 1) + x);
        p[0] = r; p[1] = g; p[2] = b;
    };
    mark(exitx, exity, 255, 0, 0);
    mark(g.px, g.py, 255, 255, 255);
    const bool ok = SavePixmapPNG(pm, path, 9) != 0;
    FreePixmap(pm);
    return ok;
}

// One date: its summary, and its picture when asked for; `ms` is the time
// the set-up itself took.
std::string RunDate(const Date& t, const std::string& png, bool range, int& fallbacks, double& ms) {
    ChooseDate(t.y, t.m, t.d);
    const auto t0 = std::chrono::steady_clock::now();
    Game g;
    SetUpGame(g);
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    fallbacks = LevelFallbacks;
    if (!png.empty()) {
        const std::string path = range ? png + "/" + DateName(t) + ".png" : png;
        if (!WritePicture(path, g)) std::fprintf(stderr, "cavetool: cannot write %s\n", path.c_str());
    }
    return LevelSummary(g);
}

// Shared between the workers: the next chunk to take, and where each
// chunk's output landed.
struct ChunkSlot {
    int worker;
    long offset;
    long length;
    int dates;
    int fallbackDates;
    double slowestMs;   // the chunk's slowest set-up
    int slowestIndex;   // and its date (index into the range)
};

void Usage() {
    std::fprintf(stderr,
                 "usage: cavetool FIRST [LAST] [--png PATH] [--jobs N] [--fallbacks-only] [--quiet]\n"
                 "       dates as YYYY-MM-DD\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Date> span;
    std::string png;
    int jobs = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    bool fallbacksOnly = false, quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        Date t{};
        if (a == "--png" && i + 1 < argc) {
            png = argv[++i];
        } else if (a == "--jobs" && i + 1 < argc) {
            jobs = std::atoi(argv[++i]);
        } else if (a == "--fallbacks-only") {
            fallbacksOnly = true;
        } else if (a == "--quiet") {
            quiet = true;
        } else if (span.size() < 2 && ParseDate(argv[i], t)) {
            span.push_back(t);
        } else {
            Usage();
            return 2;
        }
    }
    if (span.empty()) {
        Usage();
        return 2;
    }
    const bool range = span.size() == 2;
    std::vector<Date> dates;
    for (Date t = span[0];; t = NextDay(t)) {
        dates.push_back(t);
        if (!range || !After(span[1], t)) break;
    }
    if (jobs < 1) jobs = 1;

    const auto began = std::chrono::steady_clock::now();
    auto keep = [&](int fb) { return !quiet && (!fallbacksOnly || fb != 0); };
    int total = 0, fallbackDates = 0;
    double slowestMs = 0;
    int slowestIndex = 0;

    if (!range || jobs == 1) {
        for (size_t i = 0; i < dates.size(); ++i) {
            int fb = 0;
            double ms = 0;
            const std::string s = RunDate(dates[i], png, range, fb, ms);
            if (ms > slowestMs) {
                slowestMs = ms;
                slowestIndex = static_cast<int>(i);
            }
            ++total;
            if (fb) ++fallbackDates;
            if (keep(fb)) std::fputs(s.c_str(), stdout);
        }
    } else {
        constexpr int kChunk = 64;
        const int chunks = static_cast<int>((dates.size() + kChunk - 1) / kChunk);
        // The chunk counter, then the slots on their own cache line.
        constexpr size_t kSlotsAt = 64;
        static_assert(kSlotsAt % alignof(ChunkSlot) == 0 && kSlotsAt >= sizeof(std::atomic<int>));
        const size_t bytes = kSlotsAt + sizeof(ChunkSlot) * chunks;
        void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) {
            std::perror("cavetool: mmap");
            return 1;
        }
        auto* next = new (shared) std::atomic<int>(0);
        auto* slots = reinterpret_cast<ChunkSlot*>(static_cast<char*>(shared) + kSlotsAt);
        std::vector<FILE*> outs(jobs);
        for (int w = 0; w < jobs; ++w) {
            outs[w] = std::tmpfile();
            if (!outs[w]) {
                std::perror("cavetool: tmpfile");
                return 1;
            }
        }
        std::fflush(stdout);
        std::vector<pid_t> pids;
        for (int w = 0; w < jobs; ++w) {
            const pid_t pid = fork();
            if (pid < 0) {
                std::perror("cavetool: fork");
                return 1;
            }
            if (pid == 0) {
                FILE* out = outs[w];
                for (;;) {
                    const int c = next->fetch_add(1);
                    if (c >= chunks) break;
                    ChunkSlot slot{w, std::ftell(out), 0, 0, 0, 0, 0};
                    const size_t end = std::min(dates.size(), static_cast<size_t>(c + 1) * kChunk);
                    for (size_t i = static_cast<size_t>(c) * kChunk; i < end; ++i) {
                        int fb = 0;
                        double ms = 0;
                        const std::string s = RunDate(dates[i], png, true, fb, ms);
                        if (ms > slot.slowestMs) {
                            slot.slowestMs = ms;
                            slot.slowestIndex = static_cast<int>(i);
                        }
                        ++slot.dates;
                        if (fb) ++slot.fallbackDates;
                        if (keep(fb)) std::fputs(s.c_str(), out);
                    }
                    std::fflush(out);
                    slot.length = std::ftell(out) - slot.offset;
                    slots[c] = slot;
                }
                std::fflush(out);
                _exit(0);
            }
            pids.push_back(pid);
        }
        bool failed = false;
        for (pid_t pid : pids) {
            int status = 0;
            waitpid(pid, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = true;
        }
        std::vector<char> buf;
        for (int c = 0; c < chunks; ++c) {
            const ChunkSlot& slot = slots[c];
            total += slot.dates;
            fallbackDates += slot.fallbackDates;
            if (slot.slowestMs > slowestMs) {
                slowestMs = slot.slowestMs;
                slowestIndex = slot.slowestIndex;
            }
            if (slot.length <= 0) continue;
            buf.resize(static_cast<size_t>(slot.length));
            FILE* in = outs[slot.worker];
            std::fseek(in, slot.offset, SEEK_SET);
            const size_t got = std::fread(buf.data(), 1, buf.size(), in);
            std::fwrite(buf.data(), 1, got, stdout);
        }
        if (failed || total != static_cast<int>(dates.size())) {
            std::fprintf(stderr, "cavetool: a worker failed (%d of %zu dates done)\n", total, dates.size());
            return 1;
        }
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (range)
        std::fprintf(stderr,
                     "cavetool: %d dates in %.1f s (%d jobs), %d needed a fallback; slowest set-up %.1f ms on %s\n",
                     total, secs, jobs, fallbackDates, slowestMs, DateName(dates[slowestIndex]).c_str());
    return 0;
}
