// String helpers, number conversion and maths in degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/platform.h"

namespace {

// Pins the results of the string, number and maths helpers, mostly at their edges: positions
// outside the text, junk after a number, values too big for the type. The tests share no state and
// need no order. The two integer tests walk a table and print the input text of a case that fails.
TEST(Strings, OneBasedPositions) {
    EXPECT_EQ(Mid("Hello", 2, 3), "ell");
    EXPECT_EQ(Mid("Hello", 2), "ello");
    EXPECT_EQ(Mid("Hello", 0, 2), "H");  // position 0 counts as before the start
    // The range covers positions -3 to 1, and only position 1 holds a character.
    EXPECT_EQ(Mid("Hello", -3, 5), "H");
    EXPECT_EQ(Mid("Hello", 6), "");
    EXPECT_EQ(Mid("Hello", 4, 100), "lo");
    EXPECT_EQ(Mid("Hello", 2, 0), "");
    // Start plus count does not fit in 32 bits, yet the result must still be empty.
    EXPECT_EQ(Mid("Hello", INT32_MAX, INT32_MAX), "");
    EXPECT_EQ(Left("Hello", 2), "He");
    EXPECT_EQ(Left("Hello", 9), "Hello");
    EXPECT_EQ(Left("Hello", -1), "");
    EXPECT_EQ(Right("Hello", 2), "lo");
    EXPECT_EQ(Right("Hello", 9), "Hello");
    EXPECT_EQ(Right("Hello", 0), "");
    EXPECT_EQ(Instr("a-b-c", "-"), 2);
    EXPECT_EQ(Instr("a-b-c", "-", 3), 4);
    EXPECT_EQ(Instr("a-b-c", "x"), 0);
    EXPECT_EQ(Instr("abc", "", 2), 2);
    EXPECT_EQ(Instr("abc", "c", 99), 0);
    // Inserted text is not searched again, or a replacement that contains the pattern would never
    // end.
    EXPECT_EQ(Replace("a.b.c", ".", ".."), "a..b..c");
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Trim("  \t x y \r\n"), "x y");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Upper("abz\xE9"), "ABZ\xE9");
    EXPECT_EQ(Lower("ABZ"), "abz");
    EXPECT_EQ(Chr(233), "\xE9");
    EXPECT_EQ(Asc("\xE9"), 233);
    EXPECT_EQ(Asc(""), -1);
    EXPECT_EQ(Str(-12), "-12");
    EXPECT_EQ(Str((int64_t)1 << 40), "1099511627776");
}

// ToInt keeps the low 32 bits, so 4294967297 (2^32 + 1) gives 1. Reading stops at the first
// character that is no digit of the base: %102 reads as binary 10 and gives 2.
TEST(Strings, LenientIntegers) {
    struct Case { const char* text; int value; };
    const Case cases[] = {
        {"42", 42}, {"  -17xyz", -17}, {"+8", 8}, {"", 0}, {"abc", 0}, {"-", 0}, {"12 34", 12},
        {"$FF", 255}, {"-$10", -16}, {" $7fffffff", 2147483647}, {"$FFFFFFFF", -1}, {"$1FFFFFFFF", -1},
        {"$", 0}, {"$g", 0}, {"%101", 5}, {"-%11", -3}, {"%102", 2}, {"%", 0}, {"+-5", 0},
        {"2147483647", 2147483647}, {"2147483648", INT32_MIN},  // wraps to 32 bits
        {"-2147483648", INT32_MIN}, {"4294967297", 1}, {"99999999999999999999999", -159383553},
    };
    for (const auto& c : cases) EXPECT_EQ(ToInt(c.text), c.value) << c.text;
}

// Unlike ToInt, ToLong clamps at the 64-bit limits: sixteen F digits give INT64_MAX, not -1.
TEST(Strings, LenientLongsSaturate) {
    struct Case { const char* text; int64_t value; };
    const Case cases[] = {
        {"1234567890123", 1234567890123LL},
        {" -5x", -5},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", INT64_MAX},
        {"99999999999999999999999", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"-99999999999999999999999", INT64_MIN},
        {"junk", 0},
        {"$7FFFFFFFFFFFFFFF", INT64_MAX},
        {"$FFFFFFFFFFFFFFFF", INT64_MAX},
        {"-$8000000000000000", INT64_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(ToLong(c.text), c.value) << c.text;
    EXPECT_EQ(Abs(-30), 30);
    // 2147483648 does not fit in 32 bits, so the input comes back unchanged.
    EXPECT_EQ(Abs(INT32_MIN), INT32_MIN);
    EXPECT_EQ(Abs(ToInt("-30")), 30);
    EXPECT_EQ(Abs((int64_t)-5), 5);
    EXPECT_EQ(Abs(-2.5), 2.5);
}

TEST(Strings, Reals) {
    EXPECT_EQ(ToDouble("1.5"), 1.5);
    EXPECT_EQ(ToDouble("  -2.25e1x"), -22.5);
    EXPECT_EQ(ToDouble("x"), 0.0);
    EXPECT_EQ(StrF(1.5), "1.5");
    EXPECT_EQ(ToDouble(StrF(0.1)), 0.1);
}

// The tolerance absorbs rounding in the degree conversion. Sqr is the square root, not the square.
TEST(Maths, DegreesEverywhere) {
    EXPECT_NEAR(Sin(90), 1.0, 1e-12);
    EXPECT_NEAR(Cos(180), -1.0, 1e-12);
    EXPECT_NEAR(Sin(30), 0.5, 1e-12);
    EXPECT_NEAR(Tan(45), 1.0, 1e-12);
    EXPECT_NEAR(ATan2(1, 1), 45.0, 1e-12);
    EXPECT_EQ(Sqr(9), 3.0);
}

}  // namespace
