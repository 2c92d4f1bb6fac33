// Golden layouts: the whole summary of the level set-up of one date of each
// weekday, of 25 December on two weekdays, of both ends of the calendar and
// of two dates that need a fallback rule (1948-09-02: a one-cell start
// region, where Water would have replaced the Claw, and too few cells for
// the start gems; 2021-11-05: a start region too small for five gems),
// locked. Any change of a draw, a cell or a rule shows here.
#include <gtest/gtest.h>

#include <string>

#include "framework/dates.h"
#include "game/setup/levelsetup.h"
#include "game/setup/levelsummary.h"
#include "game/state.h"
#include "levelsetup_helpers.h"
#include "platform/platform.h"

namespace {

// Sets up the game for a list of fixed dates and compares each text summary, character for
// character, with a stored one. ChooseDate comes first, since it sets the globals SetUpGame works
// from; LevelSummary then turns the result into text, and LayoutFault checks the same layout
// against rules of its own. One running game and the level globals are shared by the tests, so
// those that look at them call SetUpGame first. Two plain tests follow: one guards the choice of
// dates in the table, the other compares 25 December with the same date code in drawn colours.
struct Golden {
    const char* date;
    const char* summary;
};

// Each text opens with the line break after the bracket, which the test cuts off, and closes with
// one after the fallback line, which LevelSummary has to write too. Some numbers can be checked by
// hand: 2024-06-17 gives gamemode 2024 * 370 + 6 * 32 + 17 = 749089. Its 28908 empty cells give
// 28908 / 5 = 5781 enemies, as it is a Monday, while the 29771 of Tuesday 2024-06-18 give 29771 /
// 8 = 3721.
const Golden kGolden[] = {
    {"2024-06-17", R"(
date 2024-06-17
gamemode 749089
start 217 12
exit 128 238
empty 28908
badge 1 155 76
badge 2 245 63
badge 3 166 48
badge 4 212 100
badge 5 180 57
badge 6 228 16
badge 7 213 20
badge 8 188 41
badge 9 200 69
badge 10 188 20
badge 11 216 27
badge 12 127 33
badge 13 168 91
badge 14 206 31
badge 15 166 75
badge 16 194 99
enemies 5781
enemy 15 33 5
enemy 46 80 2
enemy 68 178 1
flip9 1
flip12 0
gems 3561
state 1202688160
fallback NONE
)"},
    {"2024-06-18", R"(
date 2024-06-18
gamemode 749090
start 92 151
exit 74 38
empty 29771
badge 1 241 141
badge 2 9 61
badge 3 92 30
badge 4 178 29
badge 5 196 86
badge 6 95 154
badge 7 102 151
badge 8 142 224
badge 9 8 113
badge 10 123 202
badge 11 80 168
badge 12 83 239
badge 13 223 224
badge 14 147 132
badge 15 164 81
badge 16 144 9
enemies 3721
enemy 101 237 3
enemy 197 160 2
enemy 223 254 3
flip9 1
flip12 1
gems 3658
state 1664561191
fallback NONE
)"},
    {"2024-06-19", R"(
date 2024-06-19
gamemode 749091
start 222 36
exit 169 152
empty 29467
badge 1 171 111
badge 2 225 97
badge 3 166 63
badge 4 134 16
badge 5 195 92
badge 6 225 34
badge 7 215 29
badge 8 241 73
badge 9 177 77
badge 10 214 65
badge 11 221 24
badge 12 131 52
badge 13 244 123
badge 14 211 42
badge 15 219 118
badge 16 203 123
enemies 3683
enemy 216 186 5
enemy 51 232 4
enemy 82 189 3
flip9 0
flip12 0
gems 3651
state 624251948
fallback NONE
)"},
    {"2024-06-20", R"(
date 2024-06-20
gamemode 749092
start 115 136
exit 61 101
empty 23845
badge 1 46 198
badge 2 161 95
badge 3 126 195
badge 4 206 142
badge 5 63 166
badge 6 116 146
badge 7 115 135
badge 8 132 171
badge 9 104 79
badge 10 85 133
badge 11 104 131
badge 12 199 163
badge 13 58 208
badge 14 128 140
badge 15 117 57
badge 16 91 223
enemies 2980
enemy 41 249 2
enemy 124 8 2
enemy 248 250 5
flip9 1
flip12 0
gems 5893
state 295824127
fallback NONE
)"},
    {"2024-06-21", R"(
date 2024-06-21
gamemode 749093
start 227 60
exit 6 183
empty 28715
badge 1 229 148
badge 2 166 54
badge 3 212 118
badge 4 145 17
badge 5 179 20
badge 6 230 53
badge 7 222 53
badge 8 247 93
badge 9 231 1
badge 10 197 51
badge 11 223 69
badge 12 135 57
badge 13 139 32
badge 14 246 54
badge 15 221 142
badge 16 137 85
enemies 3589
enemy 42 168 5
enemy 67 13 2
enemy 166 159 2
flip9 0
flip12 1
gems 3578
state 955008100
fallback NONE
)"},
    {"2024-06-22", R"(
date 2024-06-22
gamemode 749094
start 102 200
exit 198 238
empty 30133
badge 1 73 83
badge 2 86 215
badge 3 115 192
badge 4 193 124
badge 5 102 184
badge 6 110 202
badge 7 107 214
badge 8 77 193
badge 9 131 204
badge 10 121 234
badge 11 89 164
badge 12 103 160
badge 13 123 80
badge 14 128 159
badge 15 54 191
badge 16 221 204
enemies 3766
enemy 140 18 4
enemy 207 237 3
enemy 16 62 1
flip9 1
flip12 1
gems 3606
state 2001388162
fallback NONE
)"},
    {"2024-06-23", R"(
date 2024-06-23
gamemode 749095
start 232 85
exit 138 69
empty 29922
badge 1 145 107
badge 2 185 123
badge 3 180 113
badge 4 201 169
badge 5 172 70
badge 6 238 83
badge 7 236 79
badge 8 247 50
badge 9 170 83
badge 10 204 93
badge 11 220 82
badge 12 155 39
badge 13 255 171
badge 14 234 100
badge 15 154 105
badge 16 238 174
enemies 3740
enemy 21 196 5
enemy 25 71 5
enemy 22 48 5
flip9 1
flip12 1
gems 3719
state 337808233
fallback NONE
)"},
    {"2023-12-25", R"(
date 2023-12-25
gamemode 748919
start 41 232
exit 217 243
empty 29466
badge 1 129 204
badge 2 59 172
badge 3 102 247
badge 4 130 254
badge 5 23 175
badge 6 41 244
badge 7 38 238
badge 8 23 197
badge 9 86 188
badge 10 72 243
badge 11 9 245
badge 12 4 151
badge 13 105 165
badge 14 37 190
badge 15 83 162
badge 16 52 136
enemies 5893
enemy 252 223 3
enemy 122 165 1
enemy 129 175 2
flip9 0
flip12 1
gems 3557
state 1277239802
fallback NONE
)"},
    {"2026-12-25", R"(
date 2026-12-25
gamemode 750029
start 47 10
exit 169 146
empty 29105
badge 1 118 62
badge 2 11 61
badge 3 98 45
badge 4 3 91
badge 5 34 71
badge 6 40 1
badge 7 68 5
badge 8 82 32
badge 9 81 61
badge 10 19 10
badge 11 81 15
badge 12 67 98
badge 13 94 88
badge 14 51 49
badge 15 8 79
badge 16 135 34
enemies 3638
enemy 197 53 3
enemy 246 130 5
enemy 3 244 5
flip9 1
flip12 1
gems 3496
state 741158431
fallback NONE
)"},
    {"1900-01-01", R"(
date 1900-01-01
gamemode 703033
start 246 252
exit 68 93
empty 29775
badge 1 160 225
badge 2 249 194
badge 3 216 201
badge 4 224 162
badge 5 183 253
badge 6 249 233
badge 7 250 253
badge 8 213 229
badge 9 255 189
badge 10 216 216
badge 11 235 252
badge 12 202 175
badge 13 153 255
badge 14 250 187
badge 15 194 169
badge 16 149 216
enemies 5955
enemy 107 4 1
enemy 46 210 4
enemy 135 136 3
flip9 1
flip12 0
gems 3694
state 1147062752
fallback NONE
)"},
    {"2099-12-31", R"(
date 2099-12-31
gamemode 777045
start 124 44
exit 180 254
empty 23099
badge 1 202 89
badge 2 176 14
badge 3 65 44
badge 4 206 11
badge 5 183 31
badge 6 123 44
badge 7 127 37
badge 8 104 6
badge 9 73 13
badge 10 117 76
badge 11 113 50
badge 12 34 49
badge 13 74 120
badge 14 136 45
badge 15 120 126
badge 16 149 131
enemies 2887
enemy 51 107 2
enemy 185 245 1
enemy 226 177 2
flip9 1
flip12 1
gems 5718
state 1527953011
fallback NONE
)"},
    {"1948-09-02", R"(
date 1948-09-02
gamemode 721050
start 130 210
exit 81 69
empty 24399
badge 1 77 138
badge 2 114 150
badge 3 176 247
badge 4 193 146
badge 5 158 157
badge 6 130 210
badge 7 131 210
badge 8 88 217
badge 9 75 234
badge 10 126 239
badge 11 141 215
badge 12 169 130
badge 13 220 221
badge 14 128 222
badge 15 204 183
badge 16 44 229
enemies 3049
enemy 180 87 3
enemy 199 25 1
enemy 100 20 1
flip9 0
flip12 0
gems 6099
state 1888438772
fallback water start-gems
)"},
    {"2021-11-05", R"(
date 2021-11-05
gamemode 748127
start 76 255
exit 4 9
empty 30681
badge 1 48 170
badge 2 123 217
badge 3 45 205
badge 4 13 189
badge 5 64 195
badge 6 75 255
badge 7 78 255
badge 8 101 226
badge 9 15 245
badge 10 55 231
badge 11 77 245
badge 12 139 187
badge 13 160 219
badge 14 72 216
badge 15 3 226
badge 16 164 254
enemies 3835
enemy 93 195 1
enemy 42 72 3
enemy 183 10 5
flip9 1
flip12 1
gems 3836
state 1274044005
fallback start-gems
)"},
};

// Resets nothing between cases: what one date leaves in game and the level globals is still there
// when the next begins, and SetUpGame has to overwrite it.
class LevelSetupGolden : public ::testing::TestWithParam<Golden> {};

// Passes only if the summary depends on the date alone: the generator is in an unrelated state
// before the first set-up and is moved on before the second, yet both must give the same text.
TEST_P(LevelSetupGolden, SummaryIsLocked) {
    const Golden g = GetParam();
    int y = 0, m = 0, d = 0;
    // A malformed date ends the case here, as ASSERT_EQ returns from the body, so a half-read date
    // does not reach ChooseDate.
    ASSERT_EQ(std::sscanf(g.date, "%d-%d-%d", &y, &m, &d), 3);
    ChooseDate(y, m, d);
    SeedRnd(12345);  // draws before the game must not matter
    SetUpGame(game);
    // substr(1) drops the line break that opens the raw string; without it the very first
    // character would differ.
    EXPECT_EQ(LevelSummary(game), std::string(g.summary).substr(1));
    // Does not rely on the stored text: if a summary were renewed with, say, a badge on the exit,
    // the line above would pass and this one would still fail.
    EXPECT_EQ(LayoutFault(), "");
    // A second game of the same date, whatever drew in between, is the same.
    const std::string first = LevelSummary(game);
    // Each draw takes two generator steps, so this leaves it 34 steps past the end of the first
    // set-up. A SetUpGame that carried on from there, instead of seeding from the date, would give
    // another layout.
    for (int i = 0; i < 17; ++i) Rand(1, 100);
    SetUpGame(game);
    EXPECT_EQ(LevelSummary(game), first);
}

// The prefix names this suite Dates/LevelSetupGolden, which keeps it apart from the plain tests
// below that share the second half of the name.
INSTANTIATE_TEST_SUITE_P(Dates, LevelSetupGolden, ::testing::ValuesIn(kGolden),
                         [](const ::testing::TestParamInfo<Golden>& info) {
                             // gtest accepts letters, digits and underscores in these names and
                             // wants no two alike. So 2024-06-17 becomes d2024_06_17, and a date
                             // may stand in the table just once.
                             std::string n = info.param.date;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return "d" + n;
                         });

// Guards the table, not the set-up. Dropping a date fails here only when no other one covers its
// weekday: without 2024-06-17, Monday would still be covered by 2023-12-25.
TEST(LevelSetupGolden, WeekdaysAndChristmasAreCovered) {
    bool weekday[7] = {}, christmas = false;
    for (const Golden& g : kGolden) {
        int y = 0, m = 0, d = 0;
        std::sscanf(g.date, "%d-%d-%d", &y, &m, &d);
        // The arguments run day, month, year, the reverse of ChooseDate. The result is used as an
        // index, so it has to lie in 0..6.
        weekday[WeekdayIndex(d, m, y)] = true;
        christmas = christmas || (m == 12 && d == 25);
    }
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(weekday[i]) << i;
    EXPECT_TRUE(christmas);
}

// Christmas Day only fixes the colours: its three colour draws are still
// made, so the layout is that of the same date code without the fixed
// colours.
TEST(LevelSetupGolden, ChristmasKeepsTheLayoutAndFixesTheColours) {
    ChooseDate(2023, 12, 25);
    SetUpGame(game);
    // The summary has no colour lines, so a wrong colour would slip through the text comparison
    // below; these checks are what catches it.
    EXPECT_EQ(levelred, 0);
    EXPECT_EQ(levelgreen, 255);
    EXPECT_EQ(levelblue, 0);
    EXPECT_EQ(game.tintr, 255);
    EXPECT_EQ(game.tintg, 0);
    EXPECT_EQ(game.tintb, 0);
    std::string christmas = LevelSummary(game);
    const int code = GameMode;
    // Written straight to the global because ChooseDate(2023, 12, 24) would also lower the code
    // from 748919 to 748918, and with it change the seed and the layout.
    MyD = 24;  // same date code and weekday, drawn colours
    SetUpGame(game);
    // Shows that SetUpGame did not work the code out again from the changed MyD; if it had, the
    // two summaries could not be compared.
    ASSERT_EQ(GameMode, code);
    // Drawn colours are multiples of 25 and end at 250, so a green of 255 can only be the fixed
    // one and no chance draw makes this fail.
    EXPECT_FALSE(levelred == 0 && levelgreen == 255 && levelblue == 0);
    std::string plain = LevelSummary(game);
    // Only the date line differs.
    EXPECT_EQ(christmas.substr(christmas.find('\n')), plain.substr(plain.find('\n')));
}

}  // namespace
