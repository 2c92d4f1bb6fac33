// The seeded generator: minimal standard, s' = 48271 * s mod (2^31 - 1).
// The level set-up depends on every bit of this sequence.
//
// The state always lies in 1 .. 2^31 - 2 (seeding maps 0 and 2^31 - 1 away,
// and a step never leaves that range). A step is a 64-bit product folded at
// bit 31: with m = 2^31 - 1, 2^31 is 1 mod m, so hi * 2^31 + lo is hi + lo
// mod m. That gives the states of Schrage's form without its divisions, and
// jumps ahead by any number of steps cost one product with a power of 48271.
#include <cstdint>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/platform.h"

namespace {

constexpr int32_t kStart = 4660;
constexpr uint32_t kModulus = 0x7FFFFFFFu;
constexpr uint32_t kMul = 48271;
// 48271^2 mod m: the state two steps on, so both steps of a real start from
// the same state and do not wait for each other.
constexpr uint32_t kMul2 = 182605794;

int32_t g_state = kStart;
int32_t g_seed = kStart;

// s * a mod m for s, a in 1 .. m - 1. The first fold leaves at most 2m and
// never 0, m or 2m (p is no multiple of m); the second brings it into
// 1 .. m - 1.
inline uint32_t MulMod(uint32_t s, uint32_t a) {
    const uint64_t p = static_cast<uint64_t>(s) * a;
    const uint64_t f = (p & kModulus) + (p >> 31);
    return static_cast<uint32_t>((f & kModulus) + (f >> 31));
}

// The real of two successive states.
inline double RealOf(uint32_t s1, uint32_t s2) {
    return ((double)(int32_t)(s1 & 0x1FFFFFFC) + (double)(int32_t)(s2 & 0x1FFFFFF8) / 134217728.0) / 536870912.0;
}

// Reals per block of RndDoubles: lane j holds the two states of real i + j,
// and every lane steps kLanes reals at once.
constexpr int kLanes = 8;
// Reals RndSkip jumps by a power from the table.
constexpr int kTableReals = 64;

// 48271^k mod m for k = 0 .. 2 * kTableReals.
struct Powers {
    uint32_t p[2 * kTableReals + 1];
};

constexpr Powers MakePowers() {
    Powers w{};
    uint64_t v = 1;
    w.p[0] = 1;
    for (int k = 1; k <= 2 * kTableReals; ++k) {
        v = v * kMul % kModulus;
        w.p[k] = static_cast<uint32_t>(v);
    }
    return w;
}

constexpr Powers kPow = MakePowers();
static_assert(kPow.p[1] == kMul && kPow.p[2] == kMul2 && kTableReals >= kLanes);

// The block loops share their shape: the lanes start from state s, Store
// writes the block's kLanes reals, Step moves every lane kLanes reals on,
// Second gives the state after real j of the block. Always inlined, so each
// kind's loop is compiled for that kind's instructions.
template <class Lanes>
__attribute__((always_inline)) inline uint32_t FillWith(uint32_t s, double* out, int n) {
    Lanes lanes(s);
    int i = 0;
    for (; n - i > kLanes; i += kLanes) {
        lanes.Store(out + i);
        lanes.Step();
    }
    // The last 1 .. kLanes reals.
    double reals[kLanes];
    lanes.Store(reals);
    const int last = n - i;
    for (int j = 0; j < last; ++j) out[i + j] = reals[j];
    return lanes.Second(last - 1);
}

// One lane per real of the block, in plain integers.
struct ScalarLanes {
    uint32_t first[kLanes], second[kLanes];
    explicit ScalarLanes(uint32_t s) {
        for (int j = 0; j < kLanes; ++j) {
            first[j] = MulMod(s, kPow.p[2 * j + 1]);
            second[j] = MulMod(s, kPow.p[2 * j + 2]);
        }
    }
    void Store(double* out) const {
        for (int j = 0; j < kLanes; ++j) out[j] = RealOf(first[j], second[j]);
    }
    void Step() {
        for (int j = 0; j < kLanes; ++j) {
            first[j] = MulMod(first[j], kPow.p[2 * kLanes]);
            second[j] = MulMod(second[j], kPow.p[2 * kLanes]);
        }
    }
    uint32_t Second(int j) const { return second[j]; }
};

uint32_t FillScalar(uint32_t s, double* out, int n) { return FillWith<ScalarLanes>(s, out, n); }

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same lanes in vector registers, each state in the low half of a
// 64-bit element. Dividing by a power of two and multiplying by its inverse
// give the same double (both exact), and the conversions of these small
// integers are exact, so the reals match RealOf bit for bit.

// Two lanes per register (every x86-64 processor has these).
struct Sse2Lanes {
    __m128i f[kLanes / 2], t[kLanes / 2];  // register q: reals 2q, 2q + 1

    static __m128i MulMod2(__m128i s, __m128i a) {
        const __m128i m = _mm_set1_epi64x(kModulus);
        const __m128i p = _mm_mul_epu32(s, a);
        const __m128i f = _mm_add_epi64(_mm_and_si128(p, m), _mm_srli_epi64(p, 31));
        return _mm_add_epi64(_mm_and_si128(f, m), _mm_srli_epi64(f, 31));
    }
    explicit Sse2Lanes(uint32_t s) {
        const __m128i start = _mm_set1_epi64x(s);
        for (int q = 0; q < kLanes / 2; ++q) {
            f[q] = MulMod2(start, _mm_set_epi64x(kPow.p[4 * q + 3], kPow.p[4 * q + 1]));
            t[q] = MulMod2(start, _mm_set_epi64x(kPow.p[4 * q + 4], kPow.p[4 * q + 2]));
        }
    }
    void Store(double* out) const {
        for (int q = 0; q < kLanes / 2; ++q) {
            const __m128i a = _mm_shuffle_epi32(_mm_and_si128(f[q], _mm_set1_epi64x(0x1FFFFFFC)), _MM_SHUFFLE(3, 1, 2, 0));
            const __m128i b = _mm_shuffle_epi32(_mm_and_si128(t[q], _mm_set1_epi64x(0x1FFFFFF8)), _MM_SHUFFLE(3, 1, 2, 0));
            const __m128d low = _mm_mul_pd(_mm_cvtepi32_pd(b), _mm_set1_pd(1.0 / 134217728.0));
            _mm_storeu_pd(out + 2 * q, _mm_mul_pd(_mm_add_pd(_mm_cvtepi32_pd(a), low), _mm_set1_pd(1.0 / 536870912.0)));
        }
    }
    void Step() {
        const __m128i step = _mm_set1_epi64x(kPow.p[2 * kLanes]);
        for (int q = 0; q < kLanes / 2; ++q) {
            f[q] = MulMod2(f[q], step);
            t[q] = MulMod2(t[q], step);
        }
    }
    uint32_t Second(int j) const {
        alignas(16) uint64_t v[2];
        _mm_store_si128(reinterpret_cast<__m128i*>(v), t[j / 2]);
        return static_cast<uint32_t>(v[j % 2]);
    }
};

uint32_t FillSse2(uint32_t s, double* out, int n) { return FillWith<Sse2Lanes>(s, out, n); }

// Four lanes per register, where the processor has them.
#define RND_AVX2 __attribute__((target("avx2")))
struct Avx2Lanes {
    __m256i f[kLanes / 4], t[kLanes / 4];  // register q: reals 4q .. 4q + 3

    RND_AVX2 static __m256i MulMod4(__m256i s, __m256i a) {
        const __m256i m = _mm256_set1_epi64x(kModulus);
        const __m256i p = _mm256_mul_epu32(s, a);
        const __m256i f = _mm256_add_epi64(_mm256_and_si256(p, m), _mm256_srli_epi64(p, 31));
        return _mm256_add_epi64(_mm256_and_si256(f, m), _mm256_srli_epi64(f, 31));
    }
    // The low halves of the four elements, as four 32-bit integers.
    RND_AVX2 static __m128i Low4(__m256i v) {
        return _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6)));
    }
    RND_AVX2 explicit Avx2Lanes(uint32_t s) {
        const __m256i start = _mm256_set1_epi64x(s);
        for (int q = 0; q < kLanes / 4; ++q) {
            const uint32_t* p = kPow.p + 8 * q;
            f[q] = MulMod4(start, _mm256_setr_epi64x(p[1], p[3], p[5], p[7]));
            t[q] = MulMod4(start, _mm256_setr_epi64x(p[2], p[4], p[6], p[8]));
        }
    }
    RND_AVX2 void Store(double* out) const {
        for (int q = 0; q < kLanes / 4; ++q) {
            const __m128i a = Low4(_mm256_and_si256(f[q], _mm256_set1_epi64x(0x1FFFFFFC)));
            const __m128i b = Low4(_mm256_and_si256(t[q], _mm256_set1_epi64x(0x1FFFFFF8)));
            const __m256d low = _mm256_mul_pd(_mm256_cvtepi32_pd(b), _mm256_set1_pd(1.0 / 134217728.0));
            _mm256_storeu_pd(out + 4 * q,
                             _mm256_mul_pd(_mm256_add_pd(_mm256_cvtepi32_pd(a), low), _mm256_set1_pd(1.0 / 536870912.0)));
        }
    }
    RND_AVX2 void Step() {
        const __m256i step = _mm256_set1_epi64x(kPow.p[2 * kLanes]);
        for (int q = 0; q < kLanes / 4; ++q) {
            f[q] = MulMod4(f[q], step);
            t[q] = MulMod4(t[q], step);
        }
    }
    RND_AVX2 uint32_t Second(int j) const {
        alignas(32) uint64_t v[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(v), t[j / 4]);
        return static_cast<uint32_t>(v[j % 4]);
    }
};

RND_AVX2 uint32_t FillAvx2(uint32_t s, double* out, int n) { return FillWith<Avx2Lanes>(s, out, n); }
#undef RND_AVX2
#endif

using Fill = uint32_t (*)(uint32_t, double*, int);

// The block loop of a kind (see RndKernel); null where the machine has none.
Fill KernelOf(int kind) {
    if (kind == 0) return FillScalar;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (kind == 1) return FillSse2;
    if (kind == 2 && __builtin_cpu_supports("avx2")) return FillAvx2;
#endif
    return nullptr;
}

Fill g_fill = nullptr;  // chosen at the first block

// The next n >= 1 reals from state s into out; returns the state after them.
uint32_t FillReals(uint32_t s, double* out, int n) {
    if (!g_fill) {
        for (int kind = 2; kind >= 0 && !g_fill; --kind) g_fill = KernelOf(kind);
    }
    return g_fill(s, out, n);
}

}  // namespace

namespace plat {
void rnd_reset() {
    g_state = kStart;
    g_seed = kStart;
    g_fill = nullptr;
}
}  // namespace plat

void SeedRnd(int seed) {
    int32_t s = (int32_t)((uint32_t)seed & 0x7FFFFFFFu);
    if (s == 0 || s == 0x7FFFFFFF) s = kStart;
    g_state = s;
    g_seed = s;
}

int RndSeed() { return g_seed; }

bool RndKernel(int kind) {
    const Fill f = KernelOf(kind);
    if (f) g_fill = f;
    return f != nullptr;
}

// The state the next step starts from: lets tools print where a sequence
// of draws ended.
int RndState() { return g_state; }

double RndDouble() {
    const uint32_t s = static_cast<uint32_t>(g_state);
    const uint32_t s1 = MulMod(s, kMul);
    const uint32_t s2 = MulMod(s, kMul2);
    g_state = static_cast<int32_t>(s2);
    return RealOf(s1, s2);
}

void RndDoubles(double* out, int n) {
    if (n > 0) g_state = static_cast<int32_t>(FillReals(static_cast<uint32_t>(g_state), out, n));
}

void RndPeek(double* out, int n) {
    if (n > 0) FillReals(static_cast<uint32_t>(g_state), out, n);
}

// n reals are 2n steps: one product with 48271^(2n) mod m.
void RndSkip(int n) {
    if (n <= 0) return;
    uint32_t power = 1;
    if (n <= kTableReals) {
        power = kPow.p[2 * n];
    } else {
        uint32_t base = kMul;
        for (uint64_t steps = 2 * static_cast<uint64_t>(n); steps > 0; steps >>= 1) {
            if (steps & 1) power = MulMod(power, base);
            base = MulMod(base, base);
        }
    }
    g_state = static_cast<int32_t>(MulMod(static_cast<uint32_t>(g_state), power));
}

double Rnd(double a, double b) {
    double r = RndDouble();
    if (b > a) return a + r * (b - a);
    return b + r * (a - b);
}

int Rand(int a, int b) { return RandOf(RndDouble(), a, b); }
