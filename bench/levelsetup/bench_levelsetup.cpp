// bench_levelsetup [days] [first year]: runs the whole level set-up of every
// date from 1 January of the first year (default 2010) for `days` days
// (default 365), one after the other on this one core, and prints the
// milliseconds per date (mean, and the slowest date).
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "framework/dates.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"

int main(int argc, char** argv) {
    const int days = argc > 1 ? std::atoi(argv[1]) : 365;
    int y = argc > 2 ? std::atoi(argv[2]) : 2010, m = 1, d = 1;
    double total = 0, slowest = 0;
    int slowY = y, slowM = m, slowD = d;
    for (int i = 0; i < days; ++i) {
        ChooseDate(y, m, d);
        const auto t0 = std::chrono::steady_clock::now();
        Game g;
        SetUpGame(g);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        total += ms;
        if (ms > slowest) {
            slowest = ms;
            slowY = y;
            slowM = m;
            slowD = d;
        }
        NextDay(d, m, y);
    }
    std::printf("level set-up: %d dates, %.2f ms per date (slowest %.2f ms on %04d-%02d-%02d)\n", days,
                days > 0 ? total / days : 0.0, slowest, slowY, slowM, slowD);
    return 0;
}
