// A bounded sample of the calendar: 300 dates spread evenly over 1900 to
// 2099 (every weekday, every month). Each set-up must end and lay out a
// winnable game: all sixteen badges and the exit on cells of their own.
// The whole range is run by tools/cavetool.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/dates.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "levelsetup_helpers.h"

namespace {

constexpr int kDates = 300;
constexpr int kSlices = 6;
constexpr int64_t kSpan = 73049;               // days from 1900-01-01 to 2099-12-31

// The date `offset` days after 1 January 1900.
void DateAt(int64_t offset, int& y, int& m, int& d) {
    y = 1900, m = 1, d = 1;
    for (int64_t i = 0; i < offset; ++i) NextDay(d, m, y);
}

class LevelSetupSample : public ::testing::TestWithParam<int> {};

TEST_P(LevelSetupSample, EndsWinnable) {
    const int slice = GetParam();
    for (int i = slice; i < kDates; i += kSlices) {
        int y = 0, m = 0, d = 0;
        DateAt(i * (kSpan - 1) / (kDates - 1), y, m, d);
        ChooseDate(y, m, d);
        SetUpGame(game);
        const std::string where = std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
        ASSERT_EQ(LayoutFault(), "") << where;
        ASSERT_NE(pam[CellIndex(exitx, exity)], pam[CellIndex(game.px, game.py)]) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Calendar, LevelSetupSample, ::testing::Range(0, kSlices));

TEST(LevelSetupSample, SpansTheWholeRange) {
    int y = 0, m = 0, d = 0;
    DateAt(0, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 19000101);
    DateAt(kSpan - 1, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20991231);
}

}  // namespace
