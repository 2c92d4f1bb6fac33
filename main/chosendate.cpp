/*
 * Keeps today's date as a string and as numbers, and supplies the comparison and carry rules
 * applied to a chosen date. Until ReadToday has run the numbers are 0, so any real date counts as
 * future.
 */
#include "main/chosendate.h"

#include "framework/dates.h"
#include "game/state.h"
#include "platform/platform.h"

std::string today;
int ToD = 0, ToM = 0, ToY = 0;

void ReadToday() {
    today = StampDate(Timestamp(""));
    ToD = ToInt(Mid(today, 1, 2));
    ToM = ToInt(Mid(today, 4, 2));
    ToY = ToInt(Mid(today, 7, 4));
    MyD = ToInt(Mid(today, 1, 2));
    MyM = ToInt(Mid(today, 4, 2));
    MyY = ToInt(Mid(today, 7, 4));
}

std::string MonthDateString(int m, int y) {
    return "01-" + Right("00" + Str(m), 2) + "-" + Right("0000" + Str(y), 4);
}

int IsAfter(int d, int m, int y, int tD, int tM, int tY) {
    if (y > tY) return 1;
    if (y == tY && m > tM) return 1;
    if (y == tY && m == tM && d > tD) return 1;
    return 0;
}

int IsFutureDay(int d, int m, int y) {
    return IsAfter(d, m, y, ToD, ToM, ToY);
}

int CarryDate(int& d, int& m, int& y, int monthLen) {
    // The overshoot is discarded: day 29 plus 7 gives 36, which in a 31-day month becomes day 1,
    // not 5.
    if (d > monthLen) {
        m += 1;
        d = 1;
    }
    if (d < 1) {
        m -= 1;
        d = CalenderDays(MonthDateString(m, y));
        monthLen = d;
    }
    if (m < 1) {
        m += 12;
        y -= 1;
    }
    if (m > 12) {
        m -= 12;
        y += 1;
    }
    return monthLen;
}
