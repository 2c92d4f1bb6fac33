// bench_cave [days] [first year]: builds the cave of every date from
// 1 January of the first year (default 2010) for `days` days (default 365)
// and prints the milliseconds per date. Also counts the dates whose cave
// would differ if dig took its sines and cosines from the C library instead
// of the correctly rounded table.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "framework/dates.h"
#include "platform/platform.h"
#include "world/carve.h"
#include "world/cave.h"
#include "world/regions.h"

namespace {

// Days since 1 March of year 0 style civil conversion (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// 0 Monday .. 6 Sunday (1 January 1970 was a Thursday).
int WeekdayIndex(int64_t days) { return static_cast<int>(((days % 7) + 7 + 3) % 7); }

uint64_t MapHash() {
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < CaveCells; ++i) {
        h ^= static_cast<uint32_t>(map[i]);
        h *= 1099511628211ull;
    }
    return h;
}

// dig with the C library's sin and cos, for the comparison only.
void DigWithLibm(float x, float y) {
    const int w = Rand(3, 8);
    const int h = Rand(3, 8);
    for (int k = 0; k <= 2000; ++k) {
        volatile double rad = static_cast<double>(8 * k) * 0.017453292519943295;
        const double s = std::sin(rad);
        const int r1 = Rand(w, 1);
        volatile double across = r1 * s;
        const int i = static_cast<int>(static_cast<double>(x) + across);
        const double c = std::cos(rad);
        const int r2 = Rand(h, 1);
        volatile double up = r2 * c;
        const int j = static_cast<int>(static_cast<double>(y) - up);
        if (InInner(i, j)) SetMap(i, j, TileEmpty);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int days = argc > 1 ? std::atoi(argv[1]) : 365;
    const int firstYear = argc > 2 ? std::atoi(argv[2]) : 2010;
    const int64_t first = DaysFromCivil(firstYear, 1, 1);
    double totalMs = 0, worstMs = 0, carveMs = 0, erodeMs = 0, labelMs = 0;
    int64_t empties = 0, regions = 0;
    int differ = 0;
    int y = firstYear, m = 1, d = 1;
    for (int n = 0; n < days; ++n, NextDay(d, m, y)) {
        const int code = y * 370 + m * 32 + d;
        const int day = WeekdayIndex(first + n);

        using Clock = std::chrono::steady_clock;
        auto since = [](Clock::time_point a, Clock::time_point b) {
            return std::chrono::duration<double, std::milli>(b - a).count();
        };
        const auto t0 = Clock::now();
        SeedRnd(code * 3);
        FillCave();
        CarveLattice();
        const auto tc = Clock::now();
        ErodeForDay(day);
        const auto te = Clock::now();
        GetPam();
        empties += CountEmpty();
        const auto t1 = Clock::now();
        carveMs += since(t0, tc);
        erodeMs += since(tc, te);
        labelMs += since(te, t1);
        const double ms = since(t0, t1);
        totalMs += ms;
        if (ms > worstMs) worstMs = ms;
        for (int i = 0; i < CaveCells; ++i)
            if (map[i] == TileEmpty && pam[i] == i) ++regions;
        const uint64_t tableHash = MapHash();

        SeedRnd(code * 3);
        FillCave();
        for (int bx = 0; bx <= 16; ++bx)
            for (int by = 0; by <= 16; ++by) {
                const int ry = Rand(0, 16);
                const int rx = Rand(0, 16);
                DigWithLibm(static_cast<float>(bx * 16 + rx), static_cast<float>(by * 16 + ry));
            }
        ErodeForDay(day);
        if (MapHash() != tableHash) ++differ;
    }
    std::printf("dates %d from %d: %.3f ms per date (worst %.3f), %.0f empty cells and %.1f regions per cave\n",
                days, firstYear, totalMs / days, worstMs, double(empties) / days, double(regions) / days);
    std::printf("  fill and carving %.3f ms, erosion %.3f ms, labelling and count %.3f ms\n", carveMs / days,
                erodeMs / days, labelMs / days);
    std::printf("caves that C library sin/cos would change: %d of %d\n", differ, days);
    return 0;
}
