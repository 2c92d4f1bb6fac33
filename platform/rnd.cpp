// The seeded generator: minimal standard (48271, 2^31 - 1) by Schrage's
// method. The level set-up depends on every bit of this sequence.
#include <cstdint>

#include "platform/platform.h"

namespace {

constexpr int32_t kStart = 4660;
int32_t g_state = kStart;
int32_t g_seed = kStart;

int32_t step() {
    int32_t s = (g_state % 44488) * 48271 - (g_state / 44488) * 3399;
    if (s < 0) s += 2147483647;
    g_state = s;
    return s;
}

}  // namespace

namespace plat {
void rnd_reset() {
    g_state = kStart;
    g_seed = kStart;
}
}  // namespace plat

void SeedRnd(int seed) {
    int32_t s = (int32_t)((uint32_t)seed & 0x7FFFFFFFu);
    if (s == 0 || s == 0x7FFFFFFF) s = kStart;
    g_state = s;
    g_seed = s;
}

int RndSeed() { return g_seed; }

// The state the next step starts from: lets tools print where a sequence
// of draws ended.
int RndState() { return g_state; }

double RndDouble() {
    int32_t s1 = step();
    int32_t s2 = step();
    return ((double)(s1 & 0x1FFFFFFC) + (double)(s2 & 0x1FFFFFF8) / 134217728.0) / 536870912.0;
}

double Rnd(double a, double b) {
    double r = RndDouble();
    if (b > a) return a + r * (b - a);
    return b + r * (a - b);
}

int Rand(int a, int b) {
    double r = RndDouble();
    // Wide intermediates so extreme bounds cannot overflow.
    if (b > a) return (int)((int64_t)a + (int64_t)(r * ((double)b - (double)a + 1.0)));
    return (int)((int64_t)b + (int64_t)(r * ((double)a - (double)b + 1.0)));
}
