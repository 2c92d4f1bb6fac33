// Today's date and the rules of the chosen date: future days, the date
// code, the month's date string and the carrying over after a step.
#pragma once

#include <string>

// Today's local date, read once at start-up and never changed.
extern std::string today;
extern int ToD, ToM, ToY;

// today = the date string of the local date; ToD/ToM/ToY and the chosen
// date MyD/MyM/MyY are read from it.
void ReadToday();

// "01-MM-YYYY" for month m of year y (month and year cut to their last 2
// and 4 digits, padded with zeros).
std::string MonthDateString(int m, int y);

// 1 when day d of month m, year y lies after today.
int IsFutureDay(int d, int m, int y);
int IsAfter(int d, int m, int y, int tD, int tM, int tY);

// Brings d/m/y back to a calendar date after a step of at most 7 days;
// monthLen is the length of month m before the step. Returns the length
// of the previous month when the day fell below 1, else monthLen.
int CarryDate(int& d, int& m, int& y, int monthLen);
