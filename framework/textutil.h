// Text and pointer helpers shared by the settings reader, the score file, the
// options panel and the game's card texts.
#pragma once

#include <string>

// Field n (1-based; n <= 1 gives field 1) of the trimmed text split at the
// one-character separator, or "-+-" when the text holds fewer than n - 1
// separators. With alsoAtSpace 1 a blank before the next separator ends a
// field too.
std::string SplitText(const std::string& text, const std::string& sep, int n, int alsoAtSpace = 0);
// Clamp, upper bound first (crossed bounds give low). LimitF gives low for NaN.
int Limit(int value, int low, int high);
float LimitF(float value, float low, float high);
// 1 when the pointer latched this frame (mx, my) lies strictly inside the
// rectangle; MouseWasin tests the previous frame's position (wx, wy).
int Mousein(int x, int y, int w, int h);
int MouseWasin(int x, int y, int w, int h);
// Key (upper-cased) and value of a "key = value" line, both trimmed.
std::string IniLeft(const std::string& line);
std::string IniRight(const std::string& line);
// Upper-case hexadecimal to a 32-bit integer; other characters count as 0.
int Hex2Int(const std::string& text);
