/*
 * Pins down the small text, number and mouse helpers the framework builds on. SplitText cuts out
 * one field of a string, and IniLeft and IniRight show the same splitting for the two sides of a
 * settings line. The mouse tests set the global pointer positions mx, my, wx and wy directly and
 * put them back to 0, because other tests share them.
 */
#include "framework/textutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/frame.h"

namespace {

struct SplitCase {
    const char* text;
    const char* sep;
    // Counts from 1; 0 and negative numbers give the first field.
    int n;
    // When set, a space also ends a field, but only while a separator still follows: "one
    // two|three" has three fields, while "one two" stays whole.
    int alsoAtSpace;
    // "-+-" marks a field that does not exist, while an empty string is a field with nothing in
    // it. Blanks are trimmed from the ends of the whole text, not from each field, so "KEY " keeps
    // its space.
    const char* field;
};

TEST(SplitText, Fields) {
    const SplitCase cases[] = {
        {"KEY = value", "=", 1, 0, "KEY "},
        {"KEY = value", "=", 2, 0, " value"},
        {"  KEY=value \t", "=", 2, 0, "value"},
        {"a=b", "=", 3, 0, "-+-"},
        {"plain", "=", 1, 0, "plain"},
        {"plain", "=", 2, 0, "-+-"},
        {"a|b|c", "|", 0, 0, "a"},
        {"a|b|c", "|", -5, 0, "a"},
        {"a|b|c", "|", 3, 0, "c"},
        {"a|b|c", "|", 4, 0, "-+-"},
        {"a|", "|", 2, 0, ""},
        {"|a", "|", 1, 0, ""},
        {"|a", "|", 2, 0, "a"},
        {"a||b", "|", 2, 0, ""},
        {"a||b", "|", 3, 0, "b"},
        {"", "|", 1, 0, ""},
        {"", "|", 2, 0, "-+-"},
        {"37,38", ",", 2, 0, "38"},
        {"one two|three", "|", 1, 1, "one"},
        {"one two|three", "|", 2, 1, "two"},
        {"one two|three", "|", 3, 1, "three"},
        {"one two", "|", 1, 1, "one two"},
        {"one two", "|", 2, 1, "-+-"},
        {"a|b c", "|", 2, 1, "b c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitText(c.text, c.sep, c.n, c.alsoAtSpace), c.field)
            << '"' << c.text << "\" field " << c.n << " space " << c.alsoAtSpace;
    }
}

TEST(Limit, ClampsUpperBoundFirst) {
    EXPECT_EQ(Limit(-3, 0, 255), 0);
    EXPECT_EQ(Limit(300, 0, 255), 255);
    EXPECT_EQ(Limit(17, 0, 255), 17);
    // With crossed bounds the lower one wins: 1000 is first cut to 0 and then raised to 10.
    for (int v : {-100, 0, 5, 10, 1000}) EXPECT_EQ(Limit(v, 10, 0), 10);
    EXPECT_EQ(LimitF(1.5f, 0, 1), 1.0f);
    EXPECT_EQ(LimitF(-0.5f, 0, 1), 0.0f);
    EXPECT_EQ(LimitF(0.25f, 0, 1), 0.25f);
    EXPECT_EQ(LimitF(std::nanf(""), 0, 1), 0.0f);
    EXPECT_EQ(LimitF(0.5f, 1, 0), 1.0f);
}

TEST(Mousein, StrictEdges) {
    // A point on an edge is outside, so a box one pixel wide has no inside. In the last row x + w
    // is 2147484000, above INT_MAX, so the sum must not be formed in a 32-bit int.
    struct Case { int px, py, x, y, w, h, in; };
    const Case cases[] = {
        {15, 15, 10, 10, 10, 10, 1}, {10, 15, 10, 10, 10, 10, 0}, {20, 15, 10, 10, 10, 10, 0},
        {15, 10, 10, 10, 10, 10, 0}, {15, 20, 10, 10, 10, 10, 0}, {11, 19, 10, 10, 10, 10, 1},
        {10, 10, 10, 10, 1, 1, 0},   {11, 11, 10, 10, 1, 1, 0},   {5, 5, 0, 0, 0, 100, 0},
        {2147483000, 5, 2147482000, 0, 2000, 10, 1},
    };
    for (const auto& c : cases) {
        mx = c.px;
        my = c.py;
        wx = c.px;
        wy = c.py;
        EXPECT_EQ(Mousein(c.x, c.y, c.w, c.h), c.in) << c.px << "," << c.py;
        // Both positions are equal here, so the two functions must agree.
        EXPECT_EQ(MouseWasin(c.x, c.y, c.w, c.h), c.in);
    }
    mx = my = wx = wy = 0;
}

TEST(MouseWasin, ReadsThePreviousFrame) {
    mx = 50; my = 50; wx = 0; wy = 0;
    EXPECT_EQ(Mousein(40, 40, 20, 20), 1);
    EXPECT_EQ(MouseWasin(40, 40, 20, 20), 0);
    mx = my = 0;
}

TEST(IniLeftRight, KeyAndValue) {
    EXPECT_EQ(IniLeft(" fullscreen = 1 "), "FULLSCREEN");
    EXPECT_EQ(IniRight(" fullscreen = 1 "), "1");
    // Only the part between the first and second equals sign is returned.
    EXPECT_EQ(IniRight("a = b = c"), "b");
    EXPECT_EQ(IniLeft("no sign here"), "NO SIGN HERE");
    EXPECT_EQ(IniRight("no sign here"), "-+-");
}

TEST(Hex2Int, Digits) {
    EXPECT_EQ(Hex2Int("1F"), 31);
    // Lower-case letters count as the digit 0, so "1f" is 1 * 16 + 0 = 16.
    EXPECT_EQ(Hex2Int("1f"), 16);
    EXPECT_EQ(Hex2Int(""), 0);
    EXPECT_EQ(Hex2Int("FFFFFFFF"), -1);
    EXPECT_EQ(Hex2Int("7FFFFFFF"), 2147483647);
    // Only the last eight digits survive in 32 bits, so the leading 1 drops out.
    EXPECT_EQ(Hex2Int("123456789"), 0x23456789);
    EXPECT_EQ(Hex2Int("G1"), 1);
}

}  // namespace
