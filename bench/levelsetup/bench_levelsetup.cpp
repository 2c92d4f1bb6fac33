// bench_levelsetup [days] [first year]: runs the whole level set-up of every
// date from 1 January of the first year (default 2010) for `days` days
// (default 365), one after the other on this one core, and prints the
// milliseconds per date: mean, median and the slowest date, as wall time
// and as the thread's CPU time (which a loaded machine stretches less).
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "framework/dates.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"

namespace {

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Figures {
    std::vector<double> ms;
    double slowest = 0;
    int slowY = 0, slowM = 0, slowD = 0;

    void Add(double v, int y, int m, int d) {
        ms.push_back(v);
        if (v > slowest) {
            slowest = v;
            slowY = y;
            slowM = m;
            slowD = d;
        }
    }

    void Print(const char* what) {
        double total = 0;
        for (double v : ms) total += v;
        const size_t n = ms.size();
        double median = 0;
        if (n > 0) {
            std::sort(ms.begin(), ms.end());
            median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
        }
        std::printf("level set-up %s: %zu dates, mean %.2f ms, median %.2f ms (slowest %.2f ms on %04d-%02d-%02d)\n",
                    what, n, n > 0 ? total / n : 0.0, median, slowest, slowY, slowM, slowD);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int days = argc > 1 ? std::atoi(argv[1]) : 365;
    int y = argc > 2 ? std::atoi(argv[2]) : 2010, m = 1, d = 1;
    Figures wall, cpu;
    for (int i = 0; i < days; ++i) {
        ChooseDate(y, m, d);
        const double c0 = CpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        Game g;
        SetUpGame(g);
        wall.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(), y, m, d);
        cpu.Add(CpuMs() - c0, y, m, d);
        NextDay(d, m, y);
    }
    wall.Print("wall");
    cpu.Print("cpu");
    return 0;
}
