/*
 * Converts dates and times to text and numbers and back, and answers calendar questions. Timestamp
 * packs a date and time into one count of seconds in which every month takes 31 days, and
 * StampDate and StampTime unpack it, so the three must keep the same layout. Weekdays come in two
 * numberings: CalenderDay counts from 0 for Sunday, WeekdayIndex from 0 for Monday.
 */
#include "framework/dates.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/platform.h"

namespace {

// Upper case because Timestamp raises its input before comparing. The empty entry 0 lets month
// numbers index directly.
const char* const kMonthAbbrev[13] = {"",    "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const kMonthShort[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthLong[13] = {"",        "January",  "February", "March",  "April",
                                    "May",     "June",     "July",     "August", "September",
                                    "October", "November", "December"};

// Absolute value of a 32-bit number widened first, so the lowest one is safe.
int64_t AbsNumber(const std::string& text) { return std::llabs(int64_t(ToInt(text))); }

}  // namespace

// Keeps the last two characters: 7 gives "07", 123 gives "23".
std::string TwoDigits(int64_t n) { return Right("00" + Str(n), 2); }
std::string FourDigits(int64_t n) { return Right("0000" + Str(n), 4); }

// Reads the day at character 1, the month abbreviation at 4 and the year at 8, as in "05 Mar
// 2024". A given date is still paired with the current time, and an unknown month name counts as
// 0.
int64_t Timestamp(const std::string& date) {
    std::string d, t;
    if (date.empty()) {
        // One clock sample, so a call across midnight cannot pair the old
        // date with the new time.
        CurrentDateTime(d, t);
    } else {
        d = date;
    }
    d = Upper(d);
    int64_t year = AbsNumber(Mid(d, 8, 4));
    int64_t month = 0;
    std::string mon = Mid(d, 4, 3);
    for (int m = 1; m <= 12; ++m) {
        if (mon == kMonthAbbrev[m]) month = m;
    }
    int64_t day = AbsNumber(Mid(d, 1, 2));
    if (!date.empty()) t = CurrentTime();
    int64_t hours = AbsNumber(Mid(t, 1, 2));
    int64_t minutes = AbsNumber(Mid(t, 4, 2));
    int64_t seconds = AbsNumber(Mid(t, 7, 2));
    // Stamps sort by date, but differences across a month end are not elapsed time: 28 February to
    // 1 March is always 4 days here.
    return ((((year * 12 + month) * 31 + day) * 24 + hours) * 60 + minutes) * 60 + seconds;
}

std::string StampTime(int64_t stamp) {
    int64_t s = stamp % 60;
    int64_t m = (stamp / 60) % 60;
    int64_t h = (stamp / 3600) % 24;
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

std::string StampDate(int64_t stamp) {
    int64_t d = stamp / (24 * 60 * 60);
    // Day and month both start at 1 in the stamp, which adds 31 + 1 days; taking 32 off makes both
    // count from 0. For 5 March 2024, d is 753026 and e 752994, giving day 4 + 1, month 2 + 1 and
    // year 2024.
    int64_t e = d - 32;
    int64_t day = e % 31 + 1;
    int64_t month = (e / 31) % 12 + 1;
    int64_t year = e / (12 * 31);
    return TwoDigits(day) + "-" + TwoDigits(month) + "-" + FourDigits(year);
}

// Builds the text from right to left, adding a colon only between neighbouring parts that are both
// wanted. With all three, 3725000 ms gives "01:02:05"; hours wrap at 24.
std::string MillstoTime(int ms, int seconds, int minutes, int hours, int /*fifth*/) {
    int t = ms / 1000;
    std::string out;
    if (seconds == 1) out += TwoDigits(t % 60);
    t /= 60;
    if (seconds == 1 && minutes == 1) out = ":" + out;
    if (minutes == 1) out = TwoDigits(t % 60) + out;
    t /= 60;
    if (minutes == 1 && hours == 1) out = ":" + out;
    if (hours == 1) out = TwoDigits(t % 24) + out;
    return out;
}

int CalenderDay(const std::string& date) {
    int d = ToInt(Mid(date, 1, 2));
    int m = ToInt(Mid(date, 4, 2));
    int Y = ToInt(Mid(date, 7, 4));
    // The formula counts months from March, so January and February become months 11 and 12 of the
    // year before.
    m -= 2;
    if (m < 1) {
        m += 12;
        Y -= 1;
    }
    int y = Y % 100;
    int c = (Y - y) / 100;
    double w = double(d) + std::floor((13.0 * m - 1.0) / 5.0) + double(y) + double(y / 4) +
               double(c / 4) - 2.0 * double(c);
    double r = std::fmod(w, 7.0);
    // fmod keeps the sign, and the century term can make the sum negative: 1 March 2000 gives -32,
    // then -4, then 3, a Wednesday.
    if (r < 0) r += 7;
    return int(r);
}

int MonthDays(int m, int y) {
    switch (m) {
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        // Gregorian leap years, the calendar the player lives in: 1900 and
        // 2100 have 28, so no date is offered that the player's year lacks.
        return ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0) ? 29 : 28;
    // Month numbers outside 1..12 also end up here.
    default:
        return 31;
    }
}

int CalenderDays(const std::string& date) {
    return MonthDays(ToInt(Mid(date, 4, 2)), ToInt(Mid(date, 7, 4)));
}

void NextDay(int& d, int& m, int& y) {
    if (++d > MonthDays(m, y)) {
        d = 1;
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
}

int WeekdayIndex(int d, int m, int y) {
    // Days since 1 January 1970 (a Thursday).
    const int ys = y - (m <= 2 ? 1 : 0);
    // Rounds down for negative years too, which keeps yoe within 0..399.
    const long era = (ys >= 0 ? ys : ys - 399) / 400;
    const long yoe = ys - era * 400;
    // Day of a year that starts on 1 March, so a leap day falls at its end and shifts no other
    // month.
    const long doy = (153L * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long days = era * 146097 + doe - 719468;
    // Adding 7 lifts a negative remainder for dates before 1970; adding 3 makes day 0 a Thursday.
    return static_cast<int>(((days % 7) + 7 + 3) % 7);
}

int DateCode(int d, int m, int y) {
    // Wrapping 32-bit arithmetic, done unsigned so far-off years stay defined.
    return static_cast<int>(static_cast<unsigned>(y) * 370u + static_cast<unsigned>(m) * 32u +
                            static_cast<unsigned>(d));
}

std::string MonthName(int month, int lng) {
    if (month < 1 || month > 12) return "";
    if (lng == 0) return kMonthShort[month];
    if (lng == 1) return kMonthLong[month];
    return "";
}
