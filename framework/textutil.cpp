/*
 * Splits and trims text, clamps numbers and tests the pointer against rectangles. The
 * settings-line helpers are built on SplitText, so a line without "=" gives the whole line as its
 * key and "-+-" as its value.
 */
#include "framework/textutil.h"

#include <cstdint>
#include <string>

#include "framework/frame.h"
#include "platform/platform.h"

namespace {

std::string TrimControl(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    return s.substr(b, e - b);
}

bool Inside(int px, int py, int x, int y, int w, int h) {
    // The 64-bit sums keep x + w from overflowing. Both edges are excluded: x 10 with w 32 accepts
    // 11 to 41.
    int64_t X = x, Y = y;
    return X < px && px < X + w && Y < py && py < Y + h;
}

}  // namespace

std::string SplitText(const std::string& text, const std::string& sep, int n, int alsoAtSpace) {
    const std::string t = TrimControl(text);
    if (sep.empty()) return n <= 1 ? t : "-+-";
    const char s = sep[0];
    const bool spaces = alsoAtSpace == 1;
    size_t start = 0;
    for (int i = 1; i < n; ++i) {
        size_t at = start < t.size() ? t.find(s, start) : std::string::npos;
        if (at == std::string::npos) return "-+-";
        size_t blank = spaces && start < t.size() ? t.find(' ', start) : std::string::npos;
        if (blank != std::string::npos && blank < at) {
            start = blank + 1;
        } else {
            start = at + 1;
        }
    }
    // A separator at the very end still opens a field, so field 2 of "a=" is "" and not the
    // missing mark "-+-".
    if (start >= t.size()) return "";
    size_t end = t.find(s, start);
    // A blank ends a field only while a separator still follows. Splitting "a b,c d" at "," gives
    // "a", "b" and "c d".
    if (spaces && end != std::string::npos) {
        size_t blank = t.find(' ', start);
        if (blank != std::string::npos && blank < end) end = blank;
    }
    if (end == std::string::npos) end = t.size();
    return t.substr(start, end - start);
}

int Limit(int value, int low, int high) {
    if (value > high) value = high;
    if (value < low) value = low;
    return value;
}

float LimitF(float value, float low, float high) {
    if (value > high) value = high;
    // The negated test catches NaN, for which every ordered comparison is false; value < low would
    // let it through.
    if (!(value >= low)) value = low;
    return value;
}

int Mousein(int x, int y, int w, int h) { return Inside(mx, my, x, y, w, h) ? 1 : 0; }
int MouseWasin(int x, int y, int w, int h) { return Inside(wx, wy, x, y, w, h) ? 1 : 0; }

std::string IniLeft(const std::string& line) {
    return Upper(TrimControl(SplitText(line, "=", 1, 0)));
}

std::string IniRight(const std::string& line) { return TrimControl(SplitText(line, "=", 2, 0)); }

int Hex2Int(const std::string& text) {
    uint32_t v = 0;
    for (unsigned char c : text) {
        uint32_t d = 0;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        // Unsigned arithmetic wraps, so only the last eight digits count: "FF" gives 255 and
        // "FFFFFFFF" ends as -1.
        v = v * 16u + d;
    }
    return static_cast<int32_t>(v);
}
