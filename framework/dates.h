// Date and time helpers: timestamps, date strings, the elapsed-time text and
// the calendar queries behind the title screen's date picker.
//
// A date string is "DD-MM-YYYY"; the platform's date text is "DD Mon YYYY".
#pragma once

#include <cstdint>
#include <string>

// ((((year*12 + month)*31 + day)*24 + h)*60 + m)*60 + s for the date text
// `date` ("DD Mon YYYY", any case; "" for today) at the current time of day.
// For today the date and the time come from one clock sample.
int64_t Timestamp(const std::string& date = "");
// Time of day of a stamp as "HH:MM:SS".
std::string StampTime(int64_t stamp);
// Date of a stamp as "DD-MM-YYYY".
std::string StampDate(int64_t stamp);
// A span of milliseconds as the fields that are switched on (flag 1):
// seconds, minutes, hours, each in two digits, ":" between neighbours.
// `fifth` is accepted and ignored.
std::string MillstoTime(int ms, int seconds = 1, int minutes = 1, int hours = 0, int fifth = 0);
// Weekday of a date string: 0 Sunday .. 6 Saturday.
int CalenderDay(const std::string& date);
// Weekday index of day d of month m, year y (proleptic Gregorian): 0 Monday
// .. 6 Sunday, the numbering of PlayDay and the day rules.
int WeekdayIndex(int d, int m, int y);
// Days in the month of a date string (Gregorian leap years).
int CalenderDays(const std::string& date);

// Days in month m (1..12) of year y (Gregorian leap years).
int MonthDays(int m, int y);
// Moves d-m-y on to the next calendar day.
void NextDay(int& d, int& m, int& y);
// The date code of day d of month m, year y: y * 370 + m * 32 + d, wrapping
// in 32 bits. Within a year every date has its own code; 19..31 December
// share the codes of 1..13 January of y + 1. It seeds the level set-up and
// picks the score records of a date.
int DateCode(int d, int m, int y);
// "Jan".."Dec" for lng 0, "January".."December" for lng 1, else "".
std::string MonthName(int month, int lng = 0);

// A number as the last two / four characters of its zero-padded decimal.
std::string TwoDigits(int64_t n);
std::string FourDigits(int64_t n);
