// cavetool FIRST [LAST] [--png PATH] [--jobs N] [--fallbacks-only] [--quiet]
//
// Runs the level set-up of the date FIRST (YYYY-MM-DD, a calendar date of
// the years 1 to 9999), or of every date from FIRST to LAST, and prints each
// date's summary (game/setup/levelsummary.h) in date order. --png writes the cave
// as a picture, one pixel per cell coloured by tile code (start white, exit
// red); for a range PATH is a folder that receives YYYY-MM-DD.png per date.
// A range runs in N worker processes (default and most: every core), since
// the set-up works on globals; they take chunks of dates in turn and the
// parent prints each chunk in date order as it is done, with progress on
// stderr for long ranges. Workers end with the tool. --fallbacks-only prints
// only the dates that needed a fallback rule, --quiet no summaries at all;
// the totals go to stderr. Exit status 1 on a bad date, a reversed range or
// any failed write, 2 on a usage error.
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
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

// The years a date may have: four digits, as the calendar shows them.
constexpr int kFirstYear = 1, kLastYear = 9999;

// Up to `most` decimal digits from s[i]; -1 when there are none.
int Digits(const std::string& s, size_t& i, size_t most) {
    const size_t start = i;
    int v = 0;
    while (i < s.size() && i - start < most && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
    return i == start ? -1 : v;
}

// Looks like a date argument: starts with a digit.
bool DateLike(const std::string& s) { return !s.empty() && s[0] >= '0' && s[0] <= '9'; }

// YYYY-MM-DD (one or two digits for month and day), a real calendar date
// in the years offered, and nothing after it.
bool ParseDate(const std::string& s, Date& out) {
    size_t i = 0;
    out.y = Digits(s, i, 4);
    if (out.y < 0 || i >= s.size() || s[i++] != '-') return false;
    out.m = Digits(s, i, 2);
    if (out.m < 0 || i >= s.size() || s[i++] != '-') return false;
    out.d = Digits(s, i, 2);
    if (out.d < 0 || i != s.size()) return false;
    return out.y >= kFirstYear && out.y <= kLastYear && out.m >= 1 && out.m <= 12 && out.d >= 1 &&
           out.d <= MonthDays(out.m, out.y);
}

// Days since 1 March of year 0 (proleptic Gregorian), and back: a chunk of
// a range is found from its number without walking the range.
long DayNumber(const Date& t) {
    const long y = t.y - (t.m <= 2 ? 1 : 0);
    const long era = y / 400, yoe = y - era * 400;
    const long doy = (153L * (t.m + (t.m > 2 ? -3 : 9)) + 2) / 5 + t.d - 1;
    return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy;
}

Date FromDayNumber(long n) {
    const long era = n / 146097, doe = n - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    Date t;
    t.d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.y = static_cast<int>(yoe + era * 400 + (t.m <= 2 ? 1 : 0));
    return t;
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
// the set-up itself took, `failed` counts pictures that could not be written.
std::string RunDate(const Date& t, const std::string& png, bool range, int& fallbacks, double& ms, int& failed) {
    ChooseDate(t.y, t.m, t.d);
    const auto t0 = std::chrono::steady_clock::now();
    Game g;
    SetUpGame(g);
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    fallbacks = LevelFallbacks;
    if (!png.empty()) {
        const std::string path = range ? png + "/" + DateName(t) + ".png" : png;
        if (!WritePicture(path, g)) {
            // The first few name the file; the rest only count.
            if (++failed <= 3) std::fprintf(stderr, "cavetool: cannot write %s\n", path.c_str());
        }
    }
    return LevelSummary(g);
}

// Shared between the workers: the next chunk to take, and where each
// chunk's output landed.
// What a run of dates came to.
struct Tally {
    long dates = 0;
    int fallbackDates = 0;
    int failedWrites = 0;
    double slowestMs = 0;   // the slowest set-up
    long slowestIndex = 0;  // and its date (index into the range)

    void Add(const Tally& o) {
        dates += o.dates;
        fallbackDates += o.fallbackDates;
        failedWrites += o.failedWrites;
        if (o.slowestMs > slowestMs) {
            slowestMs = o.slowestMs;
            slowestIndex = o.slowestIndex;
        }
    }
};

struct ChunkSlot {
    std::atomic<int> done;  // set last, when the rest is filled in
    int worker;
    long offset;
    long length;
    Tally tally;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: cavetool FIRST [LAST] [--png PATH] [--jobs N] [--fallbacks-only] [--quiet]\n"
                 "       dates as YYYY-MM-DD\n");
}

// Dates of a range at which progress is shown on stderr, about once a second.
constexpr long kProgressFrom = 2000;

// Date `i` of the range starting at day number `first`: its summary to
// `out` when kept, its figures into `t`.
template <class Keep>
void RunOne(long first, long i, const std::string& png, bool range, Keep keep, Tally& t, FILE* out) {
    int fb = 0;
    double ms = 0;
    const std::string s = RunDate(FromDayNumber(first + i), png, range, fb, ms, t.failedWrites);
    if (ms > t.slowestMs) {
        t.slowestMs = ms;
        t.slowestIndex = i;
    }
    ++t.dates;
    if (fb) ++t.fallbackDates;
    if (keep(fb)) std::fputs(s.c_str(), out);
}

void Progress(long done, long all, std::chrono::steady_clock::time_point& last) {
    const auto now = std::chrono::steady_clock::now();
    if (all < kProgressFrom || now - last < std::chrono::seconds(1)) return;
    last = now;
    std::fprintf(stderr, "cavetool: %ld of %ld dates\n", done, all);
}

}  // namespace

int main(int argc, char** argv) {
    // The platform turns SIGTERM into a terminate request for the game's
    // loop; the tool has no loop that asks, so it ends the usual way.
    std::signal(SIGTERM, SIG_DFL);
    std::vector<Date> span;
    std::string png;
    const int cores = std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
    int jobs = cores;
    bool fallbacksOnly = false, quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        Date t{};
        if (a == "--png" && i + 1 < argc) {
            png = argv[++i];
        } else if (a == "--jobs" && i + 1 < argc) {
            const std::string n = argv[++i];
            size_t at = 0;
            jobs = Digits(n, at, 6);
            if (jobs < 1 || at != n.size()) {
                std::fprintf(stderr, "cavetool: --jobs needs a number from 1\n");
                return 2;
            }
        } else if (a == "--fallbacks-only") {
            fallbacksOnly = true;
        } else if (a == "--quiet") {
            quiet = true;
        } else if (span.size() < 2 && DateLike(a)) {
            if (!ParseDate(a, t)) {
                std::fprintf(stderr, "cavetool: %s is not a date from %04d-01-01 to %04d-12-31 (YYYY-MM-DD)\n",
                             a.c_str(), kFirstYear, kLastYear);
                return 1;
            }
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
    const long firstDay = DayNumber(span[0]);
    const long count = range ? DayNumber(span[1]) - firstDay + 1 : 1;
    if (count < 1) {
        std::fprintf(stderr, "cavetool: the range ends before it begins (%s after %s)\n", DateName(span[0]).c_str(),
                     DateName(span[1]).c_str());
        return 1;
    }
    if (range && !png.empty() && FileType(png) != 2) {
        std::fprintf(stderr, "cavetool: %s is not a folder\n", png.c_str());
        return 1;
    }
    // More workers than cores only share the cores.
    jobs = std::min(jobs, cores);

    const auto began = std::chrono::steady_clock::now();
    auto lastProgress = began;
    auto keep = [&](int fb) { return !quiet && (!fallbacksOnly || fb != 0); };
    Tally totals;

    if (!range || jobs == 1) {
        for (long i = 0; i < count; ++i) {
            RunOne(firstDay, i, png, range, keep, totals, stdout);
            Progress(i + 1, count, lastProgress);
        }
    } else {
        constexpr long kChunk = 64;
        const long chunks = (count + kChunk - 1) / kChunk;
        jobs = static_cast<int>(std::min<long>(jobs, chunks));
        // The chunk counter, then the slots on their own cache line.
        constexpr size_t kSlotsAt = 64;
        static_assert(kSlotsAt % alignof(ChunkSlot) == 0 && kSlotsAt >= sizeof(std::atomic<long>));
        const size_t bytes = kSlotsAt + sizeof(ChunkSlot) * static_cast<size_t>(chunks);
        void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) {
            std::perror("cavetool: mmap");
            return 1;
        }
        auto* next = new (shared) std::atomic<long>(0);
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
        const pid_t parent = getpid();
        std::vector<pid_t> pids;
        auto stopWorkers = [&] {
            for (pid_t pid : pids) kill(pid, SIGKILL);
            for (pid_t pid : pids) waitpid(pid, nullptr, 0);
        };
        for (int w = 0; w < jobs; ++w) {
            const pid_t pid = fork();
            if (pid < 0) {
                std::perror("cavetool: fork");
                stopWorkers();
                return 1;
            }
            if (pid == 0) {
                // A worker ends with the tool, however the tool ends.
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (getppid() != parent) _exit(1);
                FILE* out = outs[w];
                for (;;) {
                    const long c = next->fetch_add(1);
                    if (c >= chunks) break;
                    ChunkSlot& slot = slots[c];
                    slot.worker = w;
                    slot.offset = std::ftell(out);
                    const long end = std::min(count, (c + 1) * kChunk);
                    for (long i = c * kChunk; i < end; ++i) RunOne(firstDay, i, png, true, keep, slot.tally, out);
                    if (std::fflush(out) != 0) _exit(1);
                    slot.length = std::ftell(out) - slot.offset;
                    slot.done.store(1, std::memory_order_release);
                }
                _exit(std::fflush(out) == 0 ? 0 : 1);
            }
            pids.push_back(pid);
        }
        // Prints each chunk as soon as it and all before it are done.
        std::vector<char> buf;
        int running = jobs;
        bool failed = false;
        for (long c = 0; c < chunks;) {
            if (slots[c].done.load(std::memory_order_acquire)) {
                const ChunkSlot& slot = slots[c];
                totals.Add(slot.tally);
                if (slot.length > 0) {
                    buf.resize(static_cast<size_t>(slot.length));
                    FILE* in = outs[slot.worker];
                    const size_t got = std::fseek(in, slot.offset, SEEK_SET) == 0 ? std::fread(buf.data(), 1, buf.size(), in) : 0;
                    if (got != buf.size() || std::fwrite(buf.data(), 1, got, stdout) != got) failed = true;
                }
                ++c;
                Progress(totals.dates, count, lastProgress);
                continue;
            }
            if (running == 0) break;  // every worker ended with chunks left undone
            int status = 0;
            const pid_t gone = waitpid(-1, &status, WNOHANG);
            if (gone > 0) {
                --running;
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = true;
                std::erase(pids, gone);
            } else {
                Progress(totals.dates, count, lastProgress);
                usleep(2000);
            }
        }
        stopWorkers();
        if (failed || totals.dates != count) {
            std::fprintf(stderr, "cavetool: a worker failed (%ld of %ld dates done)\n", totals.dates, count);
            return 1;
        }
    }
    if (std::fflush(stdout) != 0) {
        std::perror("cavetool: output");
        return 1;
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (range)
        std::fprintf(stderr,
                     "cavetool: %ld dates in %.1f s (%d jobs), %d needed a fallback; slowest set-up %.1f ms on %s\n",
                     totals.dates, secs, jobs, totals.fallbackDates, totals.slowestMs,
                     DateName(FromDayNumber(firstDay + totals.slowestIndex)).c_str());
    if (totals.failedWrites > 0) {
        std::fprintf(stderr, "cavetool: %d pictures could not be written\n", totals.failedWrites);
        return 1;
    }
    return 0;
}
