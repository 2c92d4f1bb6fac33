// Chosen-date rules: future days, carrying over after a step, and the date
// code the title screen and the level set-up both compute.
#include <gtest/gtest.h>

#include "framework/appstate.h"
#include "framework/dates.h"
#include "game/state.h"
#include "game/setup/levelsetup.h"
#include "main/chosendate.h"
#include "main/datenav.h"
#include "platform/headless.h"

namespace {

struct FutureCase { int d, m, y; int future; };

TEST(ChosenDate, FutureDayAgainstToday) {
    // Today is 15 June 2026.
    const FutureCase cases[] = {
        {15, 6, 2026, 0}, {16, 6, 2026, 1}, {14, 6, 2026, 0},
        {1, 7, 2026, 1},  {30, 5, 2026, 0}, {1, 1, 2027, 1},
        {31, 12, 2025, 0}, {1, 1, 2026, 0}, {31, 12, 2026, 1},
        // A later year counts even when its month number is below today's.
        {1, 2, 2027, 1},
    };
    ToD = 15; ToM = 6; ToY = 2026;
    for (const auto& c : cases) {
        EXPECT_EQ(IsFutureDay(c.d, c.m, c.y), c.future) << c.d << "-" << c.m << "-" << c.y;
    }
}

TEST(ChosenDate, DecemberMakesAllOfNextJanuaryFuture) {
    ToD = 20; ToM = 12; ToY = 2026;
    for (int d = 1; d <= 31; ++d) EXPECT_EQ(IsFutureDay(d, 1, 2027), 1) << d;
    EXPECT_EQ(IsFutureDay(20, 12, 2026), 0);
    EXPECT_EQ(IsFutureDay(21, 12, 2026), 1);
}

struct StepCase {
    int d, m, y, step;
    int ed, em, ey;
};

TEST(ChosenDate, StepAndCarryOver) {
    const StepCase cases[] = {
        {28, 1, 2026, +7, 1, 2, 2026},    // past the month's end: the 1st, not the 4th
        {3, 3, 2024, -7, 29, 2, 2024},    // before the 1st: last day of February (leap)
        {3, 3, 2023, -7, 28, 2, 2023},
        {5, 3, 2023, -7, 28, 2, 2023},
        {5, 1, 2026, -7, 31, 12, 2025},   // back out of January: month 0 counts 31 days
        {1, 1, 2026, -1, 31, 12, 2025},
        {30, 12, 2026, +7, 1, 1, 2027},
        {31, 12, 2026, +1, 1, 1, 2027},
        {25, 12, 2026, +7, 1, 1, 2027},
        {29, 2, 2024, +1, 1, 3, 2024},
        {31, 1, 2026, +1, 1, 2, 2026},
        {28, 4, 2026, +7, 1, 5, 2026},
        {10, 6, 2026, -7, 3, 6, 2026},
        {10, 6, 2026, +1, 11, 6, 2026},
    };
    for (const auto& c : cases) {
        int d = c.d + c.step, m = c.m, y = c.y;
        CarryDate(d, m, y, CalenderDays(MonthDateString(c.m, c.y)));
        EXPECT_EQ(d, c.ed) << c.d << "-" << c.m << "-" << c.y << " step " << c.step;
        EXPECT_EQ(m, c.em) << c.d << "-" << c.m << "-" << c.y << " step " << c.step;
        EXPECT_EQ(y, c.ey) << c.d << "-" << c.m << "-" << c.y << " step " << c.step;
    }
}

// The title screen's date code and the level set-up's, for the same chosen
// date, seed one cave and pick one set of score records.
TEST(ChosenDate, TitleAndLevelSetupAgreeOnTheDateCode) {
    const FutureCase dates[] = {
        {7, 3, 2010, 0}, {31, 12, 2024, 0}, {13, 1, 2025, 0}, {29, 2, 2028, 0}};
    for (const auto& c : dates) {
        MyD = c.d; MyM = c.m; MyY = c.y;
        UpdateDateCode();
        const int title = GameMode;
        ChooseDate(c.y, c.m, c.d);
        EXPECT_EQ(GameMode, title) << c.d << "-" << c.m << "-" << c.y;
        EXPECT_EQ(GameMode, c.y * 370 + c.m * 32 + c.d);
    }
}

TEST(ChosenDate, MonthDateStrings) {
    EXPECT_EQ(MonthDateString(3, 2010), "01-03-2010");
    EXPECT_EQ(MonthDateString(12, 999), "01-12-0999");
    EXPECT_EQ(MonthDateString(0, 2026), "01-00-2026");
    EXPECT_EQ(MonthDateString(5, 12345), "01-05-2345");
}

TEST(ChosenDate, TodayStartsTheChosenDate) {
    headless::Reset();
    headless::SetDateTime(2026, 3, 8, 23, 59, 30);
    ReadToday();
    EXPECT_EQ(today, "08-03-2026");
    EXPECT_EQ(ToD, 8);
    EXPECT_EQ(ToM, 3);
    EXPECT_EQ(ToY, 2026);
    EXPECT_EQ(MyD, 8);
    EXPECT_EQ(MyM, 3);
    EXPECT_EQ(MyY, 2026);
}

}  // namespace
