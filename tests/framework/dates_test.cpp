/*
 * Checks the date helpers: a packed 64-bit stamp and its two decoders, duration text, weekdays,
 * month lengths and integer date codes. Tests that depend on the current time reset the headless
 * backend, fix the clock with SetDateTime and then call Timestamp; the others pass their input
 * directly. The packing is recomputed here, so encoder and decoders are each held to the formula
 * and not merely to each other.
 */
#include "framework/dates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/headless.h"

namespace {

// Months go in as 1 to 12 and days as 1 to 31 without subtracting 1, so the top value of each
// carries into the next place. December 2009 gives 2009 * 12 + 12 = 24120, which is also month 0
// of 2010; a decoder must read remainder 0 as December or as day 31.
int64_t Stamp(int64_t y, int64_t mo, int64_t d, int64_t h, int64_t mi, int64_t s) {
    return ((((y * 12 + mo) * 31 + d) * 24 + h) * 60 + mi) * 60 + s;
}

class DatesTest : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
};

TEST_F(DatesTest, TimestampOfTodayRoundTrips) {
    headless::SetDateTime(2010, 3, 7, 13, 5, 9);
    const int64_t s = Timestamp("");
    EXPECT_EQ(s, Stamp(2010, 3, 7, 13, 5, 9));
    // The stamp here is 64611695109, which a 32-bit variable would cut off.
    EXPECT_GT(s, int64_t(1) << 32);
    EXPECT_EQ(StampDate(s), "07-03-2010");
    EXPECT_EQ(StampTime(s), "13:05:09");
}

TEST_F(DatesTest, TimestampOfAGivenDateTakesTheTimeOfDay) {
    headless::SetDateTime(2012, 6, 1, 8, 30, 0);
    EXPECT_EQ(Timestamp("25 dec 2009"), Stamp(2009, 12, 25, 8, 30, 0));
    // An unrecognised month name packs as month 0, the same number as December of 2008.
    EXPECT_EQ(Timestamp("25 Xyz 2009"), Stamp(2009, 0, 25, 8, 30, 0));
}

TEST_F(DatesTest, LastSecondBeforeMidnightStaysOnItsDay) {
    // Day 31 and month 12 both carry here, so plain remainders would read as day 0 of month 1 of
    // 2010.
    headless::SetDateTime(2009, 12, 31, 23, 59, 59);
    const int64_t s = Timestamp();
    EXPECT_EQ(StampDate(s), "31-12-2009");
    EXPECT_EQ(StampTime(s), "23:59:59");
}

TEST(Dates, StampsRoundTripEveryMonthEnd) {
    struct Case { int y, m, d, h, mi, s; const char* date; const char* time; };
    const Case cases[] = {
        {2009, 12, 31, 23, 59, 59, "31-12-2009", "23:59:59"},
        {2010, 1, 1, 0, 0, 0, "01-01-2010", "00:00:00"},
        {2000, 2, 29, 12, 0, 1, "29-02-2000", "12:00:01"},
        {1999, 1, 31, 1, 2, 3, "31-01-1999", "01:02:03"},
        {2026, 12, 19, 4, 50, 0, "19-12-2026", "04:50:00"},
    };
    for (const auto& c : cases) {
        const int64_t st = Stamp(c.y, c.m, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(StampDate(st), c.date);
        EXPECT_EQ(StampTime(st), c.time);
    }
}

TEST(Dates, MillstoTime) {
    struct Case { int ms, sec, min, hr; const char* text; };
    // A part appears when its flag is exactly 1, so 2 hides it. Hidden parts are dropped and not
    // folded into smaller ones: 75 minutes without hours reads 15:00. Hours wrap at 24, so 25
    // hours read 01:00:00.
    const Case cases[] = {
        {65000, 1, 1, 0, "01:05"},  {59999, 1, 1, 0, "00:59"},       {0, 1, 1, 0, "00:00"},
        {75 * 60000, 1, 1, 0, "15:00"}, {3725000, 1, 1, 1, "01:02:05"}, {65000, 1, 0, 0, "05"},
        {65000, 0, 1, 0, "01"},     {3725000, 0, 0, 1, "01"},        {3725000, 1, 0, 1, "0105"},
        {25 * 3600000, 1, 1, 1, "01:00:00"}, {65000, 2, 1, 0, "01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MillstoTime(c.ms, c.sec, c.min, c.hr, 0), c.text) << c.ms;
    }
}

TEST(Dates, CalenderDay) {
    const std::pair<const char*, int> cases[] = {
        {"01-03-2010", 1}, {"01-01-2000", 6}, {"01-03-2000", 3}, {"01-03-2100", 1},
        {"01-06-1850", 6}, {"19-12-2026", 6}, {"29-02-2012", 3}, {"07-03-2010", 0},
        {"31-12-1999", 5},
    };
    for (auto [date, wd] : cases) EXPECT_EQ(CalenderDay(date), wd) << date;
}

TEST(Dates, CalenderDaysUsesTheGregorianRule) {
    // Months 13 and 00 fall through to 31 days.
    const std::pair<const char*, int> cases[] = {
        {"01-02-2012", 29}, {"01-02-2011", 28}, {"01-02-2000", 29}, {"01-02-1900", 28},
        {"01-02-2100", 28}, {"01-02-2400", 29}, {"01-09-2010", 30}, {"01-04-2010", 30},
        {"01-06-2010", 30}, {"01-11-2010", 30}, {"01-12-2010", 31}, {"01-01-2010", 31},
        {"01-13-2010", 31}, {"01-00-2010", 31},
    };
    for (auto [date, n] : cases) EXPECT_EQ(CalenderDays(date), n) << date;
}

TEST(Dates, DateCodes) {
    EXPECT_EQ(DateCode(7, 3, 2010), 2010 * 370 + 3 * 32 + 7);
    // 19..31 December share their codes with 1..13 January of the next year.
    for (int d = 19; d <= 31; ++d) {
        // December 19 adds 12 * 32 + 19 = 403 to the year's base, and 1 January adds 370 + 32 + 1
        // = 403. December 18 gives 402, just below the overlap.
        EXPECT_EQ(DateCode(d, 12, 2024), DateCode(d - 18, 1, 2025)) << d;
    }
    for (int d = 1; d <= 31; ++d) {
        EXPECT_NE(DateCode(18, 12, 2024), DateCode(d, 1, 2025)) << d;
        if (d >= 14) {
            EXPECT_GT(DateCode(d, 1, 2025), DateCode(31, 12, 2024)) << d;
        }
    }
    EXPECT_EQ(DateCode(31, 12, 2024), DateCode(13, 1, 2025));
    EXPECT_EQ(DateCode(19, 12, 2024), DateCode(1, 1, 2025));
    // Within a year every date has a code of its own.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            for (int m2 = 1; m2 <= 12; ++m2)
                for (int d2 = 1; d2 <= 31; ++d2) {
                    if (m != m2 || d != d2) {
                        // ASSERT stops at the first clash; EXPECT could print thousands of
                        // failures from these nested loops.
                        ASSERT_NE(DateCode(d, m, 2026), DateCode(d2, m2, 2026));
                    }
                }
    // No date of year 0 or later has the first frame's code 1.
    EXPECT_GT(DateCode(1, 1, 0), 1);
}

TEST(Dates, WeekdayIndexStartsOnMonday) {
    struct Case { int d, m, y, want; };
    const Case cases[] = {
        {1, 1, 1900, 0},  {29, 2, 2000, 1}, {31, 12, 2099, 3}, {25, 12, 2023, 0},
        {25, 12, 2026, 4}, {1, 9, 2024, 6}, {2, 9, 2024, 0},   {19, 12, 2026, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeekdayIndex(c.d, c.m, c.y), c.want) << c.d << "-" << c.m << "-" << c.y;
        // The weekday of the date string, counted from Sunday, agrees.
        const std::string date = TwoDigits(c.d) + "-" + TwoDigits(c.m) + "-" + FourDigits(c.y);
        // Adding 6 modulo 7 turns Sunday from 0 into 6 and Monday from 1 into 0.
        EXPECT_EQ((CalenderDay(date) + 6) % 7, c.want) << date;
    }
}

TEST(Dates, MonthName) {
    EXPECT_EQ(MonthName(5, 0), "May");
    EXPECT_EQ(MonthName(5, 1), "May");
    EXPECT_EQ(MonthName(1, 0), "Jan");
    EXPECT_EQ(MonthName(9, 1), "September");
    EXPECT_EQ(MonthName(12, 1), "December");
    EXPECT_EQ(MonthName(13, 1), "");
    EXPECT_EQ(MonthName(0, 0), "");
    EXPECT_EQ(MonthName(3, 2), "");
}

TEST(Dates, Digits) {
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(TwoDigits(123), "23");
    EXPECT_EQ(FourDigits(7), "0007");
    EXPECT_EQ(FourDigits(12345), "2345");
}

}  // namespace
