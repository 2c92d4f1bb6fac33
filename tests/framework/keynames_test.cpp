/*
 * Checks KeyName against a second, independently written table of key codes. Codes in the table
 * must give their listed name; the other codes below 1000 fall back to a name worked out from the
 * code modulo 50. The first two tests sweep these two groups using the shared helpers, and the
 * last one pins literal results, so a mistake in the helpers can't hide there.
 */
#include "framework/keynames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The whole key table: every listed code with its name.
std::map<int, std::string> ListedKeys() {
    std::map<int, std::string> t = {
        {1, "Left Mousebutton"}, {2, "Right Mousebutton"}, {3, "Middle Mousebutton"},
        {8, "Backspace"}, {9, "Tab"}, {12, "Clear"}, {13, "Return"}, {19, "Pause"},
        {20, "CapsLock"}, {27, "Escape"}, {32, "Space"}, {33, "Page Up"}, {34, "Page Down"},
        {35, "End"}, {36, "Home"}, {37, "Left"}, {38, "Up"}, {39, "Right"}, {40, "Down"},
        {41, "Select"}, {42, "Print"}, {43, "Execute"}, {44, "Screen"}, {45, "Insert"},
        {46, "Delete"}, {47, "Help"}, {91, "Sys Left"}, {92, "Sys Right"}, {106, "*"},
        {107, "+"}, {109, "-"}, {110, "."}, {111, "/"}, {144, "NumLock"},
        {145, "ScrollLock"}, {160, "LShift"}, {161, "RShift"}, {162, "LControl"},
        {163, "RControl"}, {164, "LAlt"}, {165, "RAlt"}, {173, "Mute"},
        {174, "Volume Down"}, {175, "Volume Up"}, {186, ";"}, {187, "="}, {188, ","},
        {189, "-"}, {190, "."}, {191, "/"}, {192, "'"}, {219, "["}, {220, "\\"},
        {221, "]"}, {222, "#"}, {223, "`"}, {226, "\\"},
    };
    // The four loops add 10 digits, 26 letters, 10 more digits and 12 function keys to the 57
    // entries above, which makes the 115 the first test expects.
    for (int c = 48; c <= 57; ++c) t[c] = std::string(1, char('0' + c - 48));
    for (int c = 65; c <= 90; ++c) t[c] = std::string(1, char(c));
    for (int c = 96; c <= 105; ++c) t[c] = std::string(1, char('0' + c - 96));
    // 112 gives F1 and 123 gives F12.
    for (int c = 112; c <= 123; ++c) t[c] = "F" + std::to_string(c - 111);
    return t;
}

std::string ExpectedPartName(int part) {
    static const std::map<int, std::string> parts = {
        {0, "Y-"}, {1, "Y+"}, {2, "X-"}, {3, "X+"}, {4, "Z-"}, {5, "Z+"},
        {6, "U-"}, {7, "U+"}, {8, "V-"}, {9, "V+"}, {10, "R-"}, {11, "R+"},
        {20, "Up"}, {23, "Left"}, {25, "Right"}, {28, "Down"},
    };
    auto it = parts.find(part);
    // Parts without a name give their distance from 30, which is negative below it: 35 gives "5"
    // and 16 gives "-14".
    return it != parts.end() ? it->second : std::to_string(part - 30);
}

TEST(KeyName, EveryListedCodeHasItsName) {
    const auto table = ListedKeys();
    EXPECT_EQ(table.size(), 115u);
    for (const auto& [code, name] : table) EXPECT_EQ(KeyName(code), name) << "code " << code;
}

TEST(KeyName, EveryOtherCodeTakesThePartName) {
    const auto table = ListedKeys();
    for (int code = 0; code < 1000; ++code) {
        if (table.count(code)) continue;
        // For example, 255 % 50 is 5, so "Z+"; 462 % 50 is 12, so "-18".
        EXPECT_EQ(KeyName(code), ExpectedPartName(code % 50)) << "code " << code;
    }
}

TEST(KeyName, NamedCases) {
    // Mixes table codes with fallback ones. 300 and 350 both reduce to part 0 and so share a name.
    const std::pair<int, const char*> cases[] = {
        {0, "Y-"},     {13, "Return"}, {19, "Pause"},   {47, "Help"},     {144, "NumLock"},
        {145, "ScrollLock"}, {48, "0"}, {96, "0"},      {123, "F12"},     {16, "-14"},
        {255, "Z+"},   {108, "V-"},    {300, "Y-"},     {350, "Y-"},      {320, "Up"},
        {323, "Left"}, {335, "5"},     {349, "19"},     {462, "-18"},     {479, "-1"},
    };
    for (auto [code, name] : cases) EXPECT_EQ(KeyName(code), name) << "code " << code;
}

}  // namespace
