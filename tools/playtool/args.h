// Strict reading of the developer tools' arguments: a value is taken only
// when all of it is what the option asks for, so "abc", "-10", "10x" or an
// empty value are refused instead of read as 0 or cut short.
#pragma once

#include <string>

// A whole decimal number (digits only, no sign, no spaces) from min to max.
bool ParseWhole(const std::string& text, long long min, long long max, long long& out);
bool ParseWhole(const std::string& text, int min, int max, int& out);
bool ParseWhole(const std::string& text, unsigned min, unsigned max, unsigned& out);

// "WxH" with W and H whole numbers of at least minW and minH (at most 16384).
bool ParseSize(const std::string& text, int minW, int minH, int& w, int& h);

// "YYYY-MM-DD" as digits, a month 1..12 and a day 1..31; the caller checks
// the day against its month.
bool ParseDateText(const std::string& text, int& y, int& m, int& d);

// The path as given, made absolute from the folder the tool was started in
// (tools change folder before they read or write it).
std::string FromStartFolder(const std::string& path);
