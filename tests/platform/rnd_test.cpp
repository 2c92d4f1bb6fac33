// The seeded generator must reproduce its sequence bit for bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Holds the random generator to an exact sequence by running a reference beside it:
// std::minstd_rand in the earlier tests, a hand-written step in schrage in the later ones. Every
// real uses up two steps, so both sides must be seeded alike and draw equally often, or all later
// comparisons shift. Integers, blocks, peeks and skips are then checked as different ways of using
// that one stream. SetUp resets the generator before each test, which puts its state at 4660.
class RndGen : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
};

// The reals of one step pair computed straight from the stated formula.
double real_from(std::minstd_rand& g) {
    // The two declarators are evaluated from left to right, so s1 is the earlier step; two g()
    // calls inside one expression would have no fixed order.
    uint32_t s1 = g(), s2 = g();
    // The masked s1 is a multiple of 4 below 2^29, and the masked s2 divided by 2^27 is below 4,
    // so it fills the gap without a carry. The sum has at most 53 significant bits and stays
    // exact, and the result is at most 1 - 2^-53.
    return ((double)(s1 & 0x1FFFFFFC) + (double)(s2 & 0x1FFFFFF8) / 134217728.0) / 536870912.0;
}

TEST_F(RndGen, StepMatchesMinimalStandardGenerator) {
    for (int seed : {4660, 1, 12345, 2147483646, 748932}) {
        SeedRnd(seed);
        std::minstd_rand ref((uint32_t)seed);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(RndDouble(), real_from(ref)) << "seed " << seed << " step " << i;
    }
}

TEST_F(RndGen, StateIs4660BeforeAnySeed) {
    std::minstd_rand ref(4660);
    EXPECT_EQ(RndDouble(), real_from(ref));
    // The draw above has already moved the state on, so RndSeed() reports the seed and not the
    // current state.
    EXPECT_EQ(RndSeed(), 4660);
}

TEST_F(RndGen, SeedingMasksTo31BitsAndAvoidsFixedPoints) {
    struct Case { int seed; uint32_t state; };
    // The step multiplies modulo 2^31 - 1, so 0 would stay 0 for ever, and 2^31 - 1 counts as 0
    // too. Both are replaced by 4660, while 0x7FFFFFFE, one below, is a valid state and is kept.
    const Case cases[] = {
        {0, 4660}, {0x7FFFFFFF, 4660}, {-1, 4660},  // -1 masks to 0x7FFFFFFF
        {(int)0x80000000u, 4660},                    // masks to 0
        {(int)0x80000005u, 5}, {-2, 0x7FFFFFFE}, {77, 77},
    };
    for (const auto& c : cases) {
        SeedRnd(c.seed);
        std::minstd_rand ref(c.state);
        EXPECT_EQ(RndDouble(), real_from(ref)) << c.seed;
    }
}

TEST_F(RndGen, KnownValuesOfTheStep) {
    // First states after 1: 48271, 182605794 (minimal standard, multiplier 48271).
    SeedRnd(1);
    // The masks reduce the two states to 48268 and 182605792.
    double expect = ((48271 & 0x1FFFFFFC) + (182605794 & 0x1FFFFFF8) / 134217728.0) / 536870912.0;
    EXPECT_EQ(RndDouble(), expect);
}

TEST_F(RndGen, RealStaysInUnitInterval) {
    SeedRnd(99);
    for (int i = 0; i < 100000; ++i) {
        double r = RndDouble();
        ASSERT_GE(r, 0.0);
        // The bound must be strict: a real of 1.0 would make Rand(1, 6) give 1 + 6 = 7.
        ASSERT_LT(r, 1.0);
    }
}

TEST_F(RndGen, IntegerAndRealConversions) {
    struct Case { int a, b; };
    const Case cases[] = {{1, 6}, {6, 1}, {-5, 5}, {5, -5}, {3, 3}, {0, 1}, {-100, -90}, {10, 0}};
    for (const auto& c : cases) {
        SeedRnd(4242);
        std::minstd_rand ref(4242);
        for (int i = 0; i < 500; ++i) {
            double r = real_from(ref);
            int lo = c.a < c.b ? c.a : c.b, hi = c.a < c.b ? c.b : c.a;
            // With bounds 1 and 6 and r = 0.5 this is 1 + (int)3.0 = 4. The product is never
            // negative, so the cast rounds down even where lo is below zero.
            int expect = lo + (int)(r * (double)(hi - lo + 1));
            int got = Rand(c.a, c.b);
            ASSERT_EQ(got, expect) << c.a << "," << c.b;
            ASSERT_GE(got, lo);
            ASSERT_LE(got, hi);
        }
        // Both sides start again, so the real conversion is checked on the same draws as the
        // integer one.
        SeedRnd(4242);
        ref.seed(4242);
        for (int i = 0; i < 500; ++i) {
            double r = real_from(ref);
            // No + 1 here, unlike the integers: the range is scaled by its plain width, and equal
            // bounds give the bound itself.
            double expect = c.b > c.a ? c.a + r * (c.b - c.a) : c.b + r * (c.a - c.b);
            ASSERT_EQ(Rnd(c.a, c.b), expect);
        }
    }
}

TEST_F(RndGen, DefaultsAreUnitRealAndOneToA) {
    SeedRnd(7);
    std::minstd_rand ref(7);
    EXPECT_EQ(Rnd(), real_from(ref));
    double r = real_from(ref);
    EXPECT_EQ(Rand(10), 1 + (int)(r * 10));  // Rand(10) runs from 1 to 10
}

TEST_F(RndGen, ExtremeBoundsDoNotOverflow) {
    SeedRnd(5);
    for (int i = 0; i < 1000; ++i) {
        // This range holds 2^32 values, more than an int can count. Every int is a valid result,
        // so only the call itself is exercised.
        int v = Rand(INT32_MIN, INT32_MAX);
        (void)v;
        int w = Rand(INT32_MAX, INT32_MAX - 1);
        ASSERT_GE(w, INT32_MAX - 1);
    }
}

TEST_F(RndGen, ResetRestoresTheStartState) {
    SeedRnd(31337);
    RndDouble();
    headless::Reset();
    std::minstd_rand ref(4660);
    EXPECT_EQ(RndDouble(), real_from(ref));
}

// The generator as it was first written (Schrage's division form), kept as
// the reference the step must match state for state and bit for bit.
namespace schrage {

// Lives on from test to test and is not touched by SetUp, so each test calls Seed before
// comparing.
int32_t state = 4660;

void Seed(int seed) {
    int32_t s = (int32_t)((uint32_t)seed & 0x7FFFFFFFu);
    if (s == 0 || s == 0x7FFFFFFF) s = 4660;
    state = s;
}

int32_t Step() {
    // Uses 2^31 - 1 = 44488 * 48271 + 3399 to multiply without leaving 32 bits: the first product
    // is at most 44487 * 48271 = 2147431977. State 1 gives 48271. State 44488 gives 0 - 3399,
    // which the next line lifts to 2147480248.
    int32_t s = (state % 44488) * 48271 - (state / 44488) * 3399;
    if (s < 0) s += 2147483647;
    state = s;
    return s;
}

double Real() {
    int32_t s1 = Step();
    int32_t s2 = Step();
    return ((double)(s1 & 0x1FFFFFFC) + (double)(s2 & 0x1FFFFFF8) / 134217728.0) / 536870912.0;
}

int RandOf(double r, int a, int b) {
    // The width is worked out in double and the sum in 64 bits, since INT32_MIN to INT32_MAX spans
    // 2^32 values. Equal bounds fall to the second return, where r * 1.0 truncates to 0.
    if (b > a) return (int)((int64_t)a + (int64_t)(r * ((double)b - (double)a + 1.0)));
    return (int)((int64_t)b + (int64_t)(r * ((double)a - (double)b + 1.0)));
}

}  // namespace schrage

// Seeds at the edges of the state range, seeds that mask or map away, and
// ordinary ones.
const int kEdgeSeeds[] = {0,          1,          2,          3,       4660, 44488, 44487, 48271,
                          2147483646, 2147483645, 2147483647, -1,      -2,   -3,    INT32_MIN,
                          INT32_MIN + 1,          INT32_MIN + 5, 1073741824, 1073741823, 182605794,
                          2 * 748932, 1234567890};

// Comparing bit patterns is stricter than ==, which takes 0.0 and -0.0 as equal.
uint64_t Bits(double d) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

TEST_F(RndGen, StatesAndRealsMatchTheReferenceStepOverLongRuns) {
    for (int seed : kEdgeSeeds) {
        SeedRnd(seed);
        schrage::Seed(seed);
        ASSERT_EQ(RndState(), schrage::state) << seed;
        // 2^20 reals (2^21 steps) from each edge seed, four million from 4660.
        const int reals = seed == 4660 ? 1 << 22 : 1 << 20;
        for (int i = 0; i < reals; ++i) {
            const double want = schrage::Real();
            const double got = RndDouble();
            // The state is compared as well because the masks in a real drop bits of both steps,
            // so a wrong state could still give the right real.
            if (Bits(got) != Bits(want) || RndState() != schrage::state)
                FAIL() << "seed " << seed << " real " << i << ": state " << RndState() << " not " << schrage::state;
        }
    }
}

TEST_F(RndGen, RandMatchesTheReferenceForEveryKindOfBound) {
    struct Bounds { int a, b; };
    const Bounds cases[] = {{1, 255}, {0, 16}, {3, 8}, {8, 1}, {3, 1}, {1, 4}, {1, 20}, {1, 10}, {0, 5},
                            {1, 1},   {0, 0},  {-7, -7}, {6, 1}, {-5, 5}, {5, -5}, {-100, -90},
                            {INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN}, {INT32_MAX, INT32_MAX - 1},
                            {INT32_MIN, INT32_MIN + 1}, {0, INT32_MAX}, {INT32_MIN, 0}, {-1, 1 << 30}};
    for (int seed : {1, 2147483646, -1, 4660}) {
        for (const auto& c : cases) {
            SeedRnd(seed);
            schrage::Seed(seed);
            for (int i = 0; i < 20000; ++i) {
                const int want = schrage::RandOf(schrage::Real(), c.a, c.b);
                const int got = Rand(c.a, c.b);
                // With equal bounds such as {1, 1} the value says nothing; only the state shows
                // that Rand still used up its two steps.
                if (got != want || RndState() != schrage::state)
                    FAIL() << "Rand(" << c.a << ", " << c.b << ") seed " << seed << " draw " << i << ": " << got
                           << " not " << want;
            }
        }
    }
}

TEST_F(RndGen, BlocksOfRealsAreTheSingleDrawsInOrder) {
    // Every count up to a few blocks past the lane width, the counts the
    // carving draws, and long runs; each from a state the last one left;
    // with every block loop this machine has.
    std::vector<int> counts;
    for (int n = 0; n <= 40; ++n) counts.push_back(n);
    for (int n : {4002, 4006, 65537, 1000003}) counts.push_back(n);
    ASSERT_TRUE(RndKernel(0));
    std::vector<double> got;
    for (int kernel = 0; kernel <= 2; ++kernel) {
        // A kernel this machine lacks is refused and skipped; kernel 0 was required above, so at
        // least one always runs.
        if (!RndKernel(kernel)) continue;
        for (int seed : {1, 2147483646, -2, 4660}) {
            SeedRnd(seed);
            schrage::Seed(seed);
            for (int n : counts) {
                // One slot more than asked for, filled with -1.0, which no real can be, so a write
                // past the count shows up. For count 0 it is the only slot.
                got.assign(static_cast<size_t>(n) + 1, -1.0);
                RndDoubles(got.data(), n);
                for (int i = 0; i < n; ++i)
                    if (Bits(got[i]) != Bits(schrage::Real()))
                        FAIL() << "loop " << kernel << " seed " << seed << " count " << n << " real " << i;
                ASSERT_EQ(got[n], -1.0) << "wrote past the count " << n;
                ASSERT_EQ(RndState(), schrage::state) << "loop " << kernel << " seed " << seed << " count " << n;
            }
            // Single draws go on from where the block left off.
            ASSERT_EQ(Bits(RndDouble()), Bits(schrage::Real()));
        }
    }
    RndDoubles(nullptr, -3);  // no count, no draw
    ASSERT_EQ(RndState(), schrage::state);
}

TEST_F(RndGen, PeekLooksAheadAndSkipDrawsUnseen) {
    for (int kernel = 0; kernel <= 2; ++kernel) {
        if (!RndKernel(kernel)) continue;
        SeedRnd(2147483646);
        schrage::Seed(2147483646);
        for (int n : {1, 2, 7, 8, 9, 16, 33, 64, 65, 200}) {
            std::vector<double> ahead(static_cast<size_t>(n));
            const int before = RndState();
            RndPeek(ahead.data(), n);
            ASSERT_EQ(RndState(), before) << "a peek draws nothing";
            // The skip has to land where drawing n reals would. The loop below takes those n reals
            // from the reference, which both checks the peeked values and brings schrage::state to
            // the same place.
            RndSkip(n);
            for (int i = 0; i < n; ++i) ASSERT_EQ(Bits(ahead[i]), Bits(schrage::Real())) << n << " " << i;
            ASSERT_EQ(RndState(), schrage::state) << "skip of " << n;
        }
    }
    RndSkip(0);
    RndSkip(-5);
    ASSERT_EQ(RndState(), schrage::state) << "no count, no draw";
    // Long jumps: the generator's period is 2^31 - 2 steps, 2^30 - 1 reals.
    SeedRnd(77);
    // Two steps for each real make 2 * (2^30 - 1) = 2^31 - 2, one full period, so the state is
    // back at 77. The two skips after it add up to the same distance, 2^29 + 2^29 - 1.
    RndSkip((1 << 30) - 1);
    EXPECT_EQ(RndState(), 77);
    RndSkip(1 << 29);
    RndSkip((1 << 29) - 1);
    EXPECT_EQ(RndState(), 77);
    RndSkip(123456);
    schrage::Seed(77);
    // 123456 reals are 246912 single steps, walked one by one to check the jump.
    for (int i = 0; i < 2 * 123456; ++i) schrage::Step();
    EXPECT_EQ(RndState(), schrage::state);
}

}  // namespace
