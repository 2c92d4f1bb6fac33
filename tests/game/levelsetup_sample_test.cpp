// A bounded sample of the calendar: 300 dates spread evenly over 1900 to
// 2099 (every weekday, every month). Each set-up must end and lay out a
// winnable game: all sixteen badges and the exit on cells of their own.
// The whole range is run by tools/cavetool.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/levelsetup.h"
#include "game/state.h"
#include "levelsetup_helpers.h"

namespace {

constexpr int kDates = 300;
constexpr int kSlices = 6;
constexpr int64_t kFirstDay = -25567;          // 1900-01-01, days from 1970-01-01
constexpr int64_t kSpan = 73049;               // days from 1900-01-01 to 2099-12-31

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

class LevelSetupSample : public ::testing::TestWithParam<int> {};

TEST_P(LevelSetupSample, EndsWinnable) {
    const int slice = GetParam();
    for (int i = slice; i < kDates; i += kSlices) {
        int y = 0, m = 0, d = 0;
        CivilFromDays(kFirstDay + i * (kSpan - 1) / (kDates - 1), y, m, d);
        ChooseDate(y, m, d);
        SetUpGame();
        const std::string where = std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
        ASSERT_EQ(LayoutFault(), "") << where;
        ASSERT_NE(pam[CellIndex(exitx, exity)], pam[CellIndex(px, py)]) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Calendar, LevelSetupSample, ::testing::Range(0, kSlices));

TEST(LevelSetupSample, SpansTheWholeRange) {
    int y = 0, m = 0, d = 0;
    CivilFromDays(kFirstDay, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 19000101);
    CivilFromDays(kFirstDay + kSpan - 1, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20991231);
}

}  // namespace
