// Control scripts of the replay tool: what a script holds frame by frame,
// and the errors that name the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/controls.h"
#include "tools/playtool/script.h"

namespace {

// Turns control numbers into a mask with one bit each, the form in which HeldInFrame answers, so a
// test compares a whole frame at once. Script text goes through ParseScript into ScriptLine
// entries, which HeldInFrame then reads for one frame; a refused script is judged by its error
// text instead. The name lookups are checked on their own, without a script.
unsigned Bits(std::initializer_list<int> controls) {
    unsigned b = 0;
    for (int c : controls) b |= 1u << c;
    return b;
}

TEST(PlayScript, HeldFrameByFrame) {
    // Seven lines give five entries, since the comment line and the blank one add none. Ranges
    // include both ends and may overlap: frame 31 holds button2 and up from its own line plus
    // button4 from 20-35.
    const std::string text =
        "# a walk\n"
        "1-30 right\n"
        "\n"
        "31 button2+up   # shoot upward\n"
        "20-35 button4\n"
        "  40-40\tleft+right+down\r\n"
        "50-60 button1+button3\n";
    std::vector<ScriptLine> s;
    std::string error;
    ASSERT_TRUE(ParseScript(text, s, error)) << error;
    ASSERT_EQ(s.size(), 5u);
    struct Case {
        int frame;
        unsigned held;
    } cases[] = {
        {1, Bits({CtlRight})},
        {19, Bits({CtlRight})},
        {20, Bits({CtlRight, CtlButton4})},
        {30, Bits({CtlRight, CtlButton4})},
        {31, Bits({CtlButton2, CtlUp, CtlButton4})},
        {35, Bits({CtlButton4})},
        {36, 0},
        {40, Bits({CtlLeft, CtlRight, CtlDown})},
        {41, 0},
        {50, Bits({CtlButton1, CtlButton3})},
        {60, Bits({CtlButton1, CtlButton3})},
        {61, 0},
        {0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(HeldInFrame(s, c.frame), c.held) << "frame " << c.frame;
    EXPECT_EQ(HeldInFrame({}, 1), 0u);
}

TEST(PlayScript, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"1-5 jump\n", "line 1: unknown control \"jump\""},
        {"# ok\n10\n", "line 2: no controls"},
        {"0 up\n", "line 1: bad frame \"0\""},
        {"5-3 up\n", "line 1: range ends before it starts"},
        {"1-x up\n", "line 1: bad frame \"1-x\""},
        {"-4 up\n", "line 1: bad frame \"-4\""},
        {"1 up down\n", "line 1: unexpected \"down\""},
        {"1 up+\n", "line 1: unknown control \"\""},
        {"1 UP\n", "line 1: unknown control \"UP\""},
        {"1234567890 up\n", "line 1: bad frame \"1234567890\""},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by the case before cannot satisfy the comparison.
        std::vector<ScriptLine> s;
        std::string error;
        EXPECT_FALSE(ParseScript(c.text, s, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(PlayScript, NamesBothWays) {
    const char* names[] = {"up", "down", "left", "right", "button1", "button2", "button3", "button4"};
    for (const char* n : names) EXPECT_EQ(ControlName(ControlByName(n)), n);
    // An unknown name gives -1, which is no valid shift count for a mask such as Bits builds.
    EXPECT_EQ(ControlByName("button5"), -1);
    EXPECT_EQ(ControlName(1), "");
}

}  // namespace
