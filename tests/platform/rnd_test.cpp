// The seeded generator must reproduce its sequence bit for bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

class RndGen : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
};

// The reals of one step pair computed straight from the stated formula.
double real_from(std::minstd_rand& g) {
    uint32_t s1 = g(), s2 = g();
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
    EXPECT_EQ(RndSeed(), 4660);
}

TEST_F(RndGen, SeedingMasksTo31BitsAndAvoidsFixedPoints) {
    struct Case { int seed; uint32_t state; };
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
    double expect = ((48271 & 0x1FFFFFFC) + (182605794 & 0x1FFFFFF8) / 134217728.0) / 536870912.0;
    EXPECT_EQ(RndDouble(), expect);
}

TEST_F(RndGen, RealStaysInUnitInterval) {
    SeedRnd(99);
    for (int i = 0; i < 100000; ++i) {
        double r = RndDouble();
        ASSERT_GE(r, 0.0);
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
            int expect = lo + (int)(r * (double)(hi - lo + 1));
            int got = Rand(c.a, c.b);
            ASSERT_EQ(got, expect) << c.a << "," << c.b;
            ASSERT_GE(got, lo);
            ASSERT_LE(got, hi);
        }
        SeedRnd(4242);
        ref.seed(4242);
        for (int i = 0; i < 500; ++i) {
            double r = real_from(ref);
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

}  // namespace
