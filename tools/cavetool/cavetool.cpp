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
#include <cerrno>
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
#include "tools/playtool/args.h"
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

// What the arguments ask for: the dates, where pictures go, which
// summaries are printed and how many workers share a range.
struct Run {
    long firstDay = 0;  // day number of FIRST
    long count = 1;     // dates from FIRST on
    bool range = false;
    std::string png;
    int jobs = 1;
    bool fallbacksOnly = false, quiet = false;

    bool Keeps(int fallbacks) const { return !quiet && (!fallbacksOnly || fallbacks != 0); }
};

int Usage() {
    std::fprintf(stderr,
                 "usage: cavetool FIRST [LAST] [--png PATH] [--jobs N] [--fallbacks-only] [--quiet]\n"
                 "       dates as YYYY-MM-DD\n");
    return 2;
}

// Reads the arguments into `run`: 0 when they make a run, else the exit
// status, with the message printed.
int ParseArgs(int argc, char** argv, int cores, Run& run) {
    std::vector<Date> span;
    run.jobs = cores;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        Date t{};
        if (a == "--png" && i + 1 < argc) {
            run.png = argv[++i];
        } else if (a == "--jobs" && i + 1 < argc) {
            if (!ParseWhole(argv[++i], 1, 999999, run.jobs)) {
                std::fprintf(stderr, "cavetool: --jobs needs a number from 1\n");
                return 2;
            }
        } else if (a == "--fallbacks-only") {
            run.fallbacksOnly = true;
        } else if (a == "--quiet") {
            run.quiet = true;
        } else if (span.size() < 2 && DateLike(a)) {
            if (!ParseDate(a, t)) {
                std::fprintf(stderr, "cavetool: %s is not a date from %04d-01-01 to %04d-12-31 (YYYY-MM-DD)\n",
                             a.c_str(), kFirstYear, kLastYear);
                return 1;
            }
            span.push_back(t);
        } else {
            return Usage();
        }
    }
    if (span.empty()) return Usage();
    run.range = span.size() == 2;
    run.firstDay = DayNumber(span[0]);
    run.count = run.range ? DayNumber(span[1]) - run.firstDay + 1 : 1;
    if (run.count < 1) {
        std::fprintf(stderr, "cavetool: the range ends before it begins (%s after %s)\n", DateName(span[0]).c_str(),
                     DateName(span[1]).c_str());
        return 1;
    }
    if (run.range && !run.png.empty() && FileType(run.png) != 2) {
        std::fprintf(stderr, "cavetool: %s is not a folder\n", run.png.c_str());
        return 1;
    }
    // More workers than cores only share the cores.
    run.jobs = std::min(run.jobs, cores);
    return 0;
}

// Dates of a range at which progress is shown on stderr, about once a second.
constexpr long kProgressFrom = 2000;

struct Progress {
    long all;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();

    void Show(long done) {
        const auto now = std::chrono::steady_clock::now();
        if (all < kProgressFrom || now - last < std::chrono::seconds(1)) return;
        last = now;
        std::fprintf(stderr, "cavetool: %ld of %ld dates\n", done, all);
    }
};

// Date `i` of the run: its summary to `out` when kept, its figures into `t`.
void RunOne(const Run& run, long i, Tally& t, FILE* out) {
    int fb = 0;
    double ms = 0;
    const std::string s = RunDate(FromDayNumber(run.firstDay + i), run.png, run.range, fb, ms, t.failedWrites);
    if (ms > t.slowestMs) {
        t.slowestMs = ms;
        t.slowestIndex = i;
    }
    ++t.dates;
    if (fb) ++t.fallbackDates;
    if (run.Keeps(fb)) std::fputs(s.c_str(), out);
}

// Every date in turn, in this process.
void RunInTurn(const Run& run, Tally& totals, Progress& progress) {
    for (long i = 0; i < run.count; ++i) {
        RunOne(run, i, totals, stdout);
        progress.Show(i + 1);
    }
}

// A range in chunks of this many dates.
constexpr long kChunk = 64;

// Shared between the workers and the parent: where each chunk's output
// landed in its worker's file, and its figures.
struct ChunkSlot {
    std::atomic<int> done;  // set last, when the rest is filled in
    int worker;
    long offset;
    long length;
    Tally tally;
};

// A worker's loop: takes the next chunk until none is left and appends
// its summaries to `out`, a file of its own.
[[noreturn]] void WorkChunks(const Run& run, std::atomic<long>& next, ChunkSlot* slots, long chunks, int w, FILE* out) {
    for (;;) {
        const long c = next.fetch_add(1);
        if (c >= chunks) break;
        ChunkSlot& slot = slots[c];
        slot.worker = w;
        slot.offset = std::ftell(out);
        const long end = std::min(run.count, (c + 1) * kChunk);
        for (long i = c * kChunk; i < end; ++i) RunOne(run, i, slot.tally, out);
        if (std::fflush(out) != 0) _exit(1);
        slot.length = std::ftell(out) - slot.offset;
        slot.done.store(1, std::memory_order_release);
    }
    _exit(std::fflush(out) == 0 ? 0 : 1);
}

// Copies `length` bytes from `offset` of the file `fd` to stdout. pread
// leaves the file offset alone: the worker that writes the file shares it.
bool CopyOut(int fd, long offset, long length, std::vector<char>& buf) {
    buf.resize(static_cast<size_t>(length));
    size_t got = 0;
    while (got < buf.size()) {
        const ssize_t n = pread(fd, buf.data() + got, buf.size() - got, offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return std::fwrite(buf.data(), 1, got, stdout) == got;
}

// A range in `run.jobs` worker processes, since the set-up works on
// globals: they take chunks of dates in turn and each chunk is printed in
// date order as soon as it and all before it are done. False when a worker
// failed or could not be started (said on stderr).
bool RunInWorkers(Run& run, Tally& totals, Progress& progress) {
    const long chunks = (run.count + kChunk - 1) / kChunk;
    run.jobs = static_cast<int>(std::min<long>(run.jobs, chunks));
    // The chunk counter, then the slots on their own cache line.
    constexpr size_t kSlotsAt = 64;
    static_assert(kSlotsAt % alignof(ChunkSlot) == 0 && kSlotsAt >= sizeof(std::atomic<long>));
    const size_t bytes = kSlotsAt + sizeof(ChunkSlot) * static_cast<size_t>(chunks);
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::perror("cavetool: mmap");
        return false;
    }
    auto* next = new (shared) std::atomic<long>(0);
    auto* slots = reinterpret_cast<ChunkSlot*>(static_cast<char*>(shared) + kSlotsAt);
    std::vector<FILE*> outs(run.jobs);
    for (FILE*& out : outs) {
        out = std::tmpfile();
        if (!out) {
            std::perror("cavetool: tmpfile");
            return false;
        }
    }
    std::fflush(stdout);
    const pid_t parent = getpid();
    std::vector<pid_t> pids;
    auto stopWorkers = [&] {
        for (pid_t pid : pids) kill(pid, SIGKILL);
        for (pid_t pid : pids) waitpid(pid, nullptr, 0);
    };
    for (int w = 0; w < run.jobs; ++w) {
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("cavetool: fork");
            stopWorkers();
            return false;
        }
        if (pid == 0) {
            // A worker ends with the tool, however the tool ends.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent) _exit(1);
            WorkChunks(run, *next, slots, chunks, w, outs[w]);
        }
        pids.push_back(pid);
    }
    std::vector<char> buf;
    int running = run.jobs;
    bool failed = false;
    for (long c = 0; c < chunks;) {
        if (slots[c].done.load(std::memory_order_acquire)) {
            const ChunkSlot& slot = slots[c];
            totals.Add(slot.tally);
            if (slot.length > 0 && !CopyOut(fileno(outs[slot.worker]), slot.offset, slot.length, buf)) failed = true;
            ++c;
            progress.Show(totals.dates);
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
            progress.Show(totals.dates);
            usleep(2000);
        }
    }
    stopWorkers();
    if (failed || totals.dates != run.count) {
        std::fprintf(stderr, "cavetool: a worker failed (%ld of %ld dates done)\n", totals.dates, run.count);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The platform turns SIGTERM into a terminate request for the game's
    // loop; the tool has no loop that asks, so it ends the usual way.
    std::signal(SIGTERM, SIG_DFL);
    Run run;
    const int cores = std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
    if (const int status = ParseArgs(argc, argv, cores, run); status != 0) return status;

    const auto began = std::chrono::steady_clock::now();
    Progress progress{run.count};
    Tally totals;
    if (!run.range || run.jobs == 1)
        RunInTurn(run, totals, progress);
    else if (!RunInWorkers(run, totals, progress))
        return 1;
    if (std::fflush(stdout) != 0) {
        std::perror("cavetool: output");
        return 1;
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (run.range)
        std::fprintf(stderr,
                     "cavetool: %ld dates in %.1f s (%d jobs), %d needed a fallback; slowest set-up %.1f ms on %s\n",
                     totals.dates, secs, run.jobs, totals.fallbackDates, totals.slowestMs,
                     DateName(FromDayNumber(run.firstDay + totals.slowestIndex)).c_str());
    if (totals.failedWrites > 0) {
        std::fprintf(stderr, "cavetool: %d pictures could not be written\n", totals.failedWrites);
        return 1;
    }
    return 0;
}
