// Score popups, flag words and the text coding routines.
#include <gtest/gtest.h>

#include "framework/assets.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "scores/badgeaward.h"
#include "scores/flags.h"
#include "scores/popups.h"
#include "scores/result.h"
#include "scores/textcode.h"

// Each DrawScores call ages both popups by one step, so the loop index is also their age: frame 60
// expects alpha 60/120 = 0.5.
TEST(ScorePopups, RiseFadeAndLeaveAfter120Frames) {
    headless::Reset();
    scoreget.Clear();
    score = 0;
    Gimme(25, 100, 200, 50, 255, 255);
    Gimme(5, 10, 10, 255, 255, 0);
    EXPECT_EQ(score, 30);
    for (int frame = 1; frame <= 120; ++frame) {
        headless::ClearDraws();
        DrawScores();
        std::vector<headless::DrawCall> texts;
        for (auto& d : headless::Draws())
            if (d.kind == headless::DrawCall::Text) texts.push_back(d);
        ASSERT_EQ(texts.size(), 2u) << frame;
        EXPECT_EQ(texts[0].text, "25");  // oldest drawn first
        EXPECT_FLOAT_EQ(texts[0].alpha, (120 - frame) / 120.0f);
        EXPECT_EQ(texts[0].r, 50);
        // On frame 120 both texts are still drawn, at alpha 0, and the same call then removes
        // them.
        EXPECT_EQ(scoreget.Count(), frame < 120 ? 2u : 0u);
    }
    EXPECT_FLOAT_EQ(sc ? 1.0f : 0.0f, 0.0f);
    headless::ClearDraws();
    DrawScores();  // nothing left, nothing drawn
    for (auto& d : headless::Draws()) EXPECT_NE(d.kind, headless::DrawCall::Text);
}

TEST(FlagWords, GetAndSet) {
    // Flag n is bit n - 1: 5 is binary 101, so flags 1 and 3 are on. Flag 32 is the sign bit.
    struct Get { int word, n, want; } gets[] = {
        {5, 1, 1}, {5, 2, 0}, {5, 3, 1}, {int(0x80000000u), 32, 1}, {int(0x80000000u), 31, 0},
    };
    for (auto& g : gets) EXPECT_EQ(GetFlag(g.word, g.n), g.want) << g.word << " " << g.n;
    // The result keeps only flags 1 to 30: -1 with flag 1 off gives 2^30 - 2 = 1073741822, and 1
    // << 30 drops out when flag 1 goes on.
    struct Set { int word, n, on, want; } sets[] = {
        {-1, 1, 0, 1073741822}, {1 << 30, 1, 1, 1}, {0, 30, 1, 536870912}, {7, 2, 1, 7}, {7, 2, 0, 5},
    };
    for (auto& s : sets) EXPECT_EQ(SetFlag(s.word, s.n, s.on), s.want) << s.word << " " << s.n;
}

TEST(FlagWords, BadgeTitleTableHoldsBadge16) {
    // Badge 16 needs index 16, hence 17 entries.
    EXPECT_EQ(sizeof(BadgeT) / sizeof(BadgeT[0]), 17u);
    Mybadges = 0;
    GiveBadge(16);
    EXPECT_EQ(GetFlag(Mybadges, 16), 1);
}

TEST(TextCoding, ScrambleExamplesAndRoundTrips) {
    // 0x61 ^ 0x62 = 0x03, 0x62 ^ 0x63 = 0x01, and the last byte is 0x63 ^ 0x01 = 0x62.
    EXPECT_EQ(XorEncrypt("abc"), std::string("\x03\x01\x62", 3));
    EXPECT_EQ(XorDecrypt(std::string("\x03\x01\x62", 3)), "abc");
    EXPECT_EQ(XorEncrypt("aa"), std::string("\x00\x61", 2));
    EXPECT_EQ(XorEncrypt(""), "");
    EXPECT_EQ(XorEncrypt("q"), std::string(1, '\0'));
    uint32_t s = 7;
    // Lengths start at 2 because a single "q" scrambles to a zero byte, which cannot be turned
    // back.
    for (int len = 2; len < 40; ++len) {
        std::string t;
        for (int i = 0; i < len; ++i) { s = s * 1664525u + 1013904223u; t += char(s >> 24); }
        EXPECT_EQ(XorDecrypt(XorEncrypt(t)), t);
        EXPECT_EQ(XorEncrypt(XorDecrypt(t)), t);
    }
}

TEST(TextCoding, RunLengthExamples) {
    // A pair is a count letter and a character: A to Z mean 1 to 26, a to z mean 27 to 52. Longer
    // runs split, so 105 becomes 52 + 52 + 1. A space separates groups of ten pairs.
    struct Case { std::string text, code; } cases[] = {
        {"aaab", "CaAb"}, {std::string(26, 'a'), "Za"}, {std::string(27, 'a'), "aa"},
        {std::string(52, 'a'), "za"}, {std::string(53, 'a'), "zaAa"}, {std::string(105, 'a'), "zazaAa"},
        {"abcdefghij", "AaAbAcAdAeAfAgAhAiAj"}, {"abcdefghijk", "AaAbAcAdAeAfAgAhAiAj Ak"}, {"a  b", "AaB Ab"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(OSVrunch(c.text), c.code) << c.text;
        EXPECT_EQ(OuSVrunch(c.code), c.text) << c.code;
    }
    // A space where a count belongs is skipped, and a count with no character after it yields
    // nothing.
    struct Dec { std::string code, text; } decs[] = {
        {"Aa Ab", "ab"}, {"AaB", "a"}, {"AaBbC", "abb"}, {"A", ""}, {"", ""}, {"!!!", ""},
    };
    for (auto& d : decs) EXPECT_EQ(OuSVrunch(d.code), d.text) << d.code;
    uint32_t s = 99;
    for (int len = 1; len < 300; len += 7) {
        std::string t;
        // About 15 of 16 characters are 'x', which makes long runs; the rest can be any byte,
        // including spaces and zeros.
        for (int i = 0; i < len; ++i) { s = s * 1664525u + 1013904223u; t += char((s >> 28) ? 'x' : char(s >> 20)); }
        EXPECT_EQ(OuSVrunch(OSVrunch(t)), t);
    }
}
