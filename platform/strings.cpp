// String helpers with 1-based positions, number conversion and maths in
// degrees.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/platform.h"

namespace {
// Degrees multiply by this to become radians; ATan2 divides by it to go back, so ATan2(1, 0) gives
// 90.
constexpr double kDeg = 3.14159265358979323846 / 180.0;
bool blank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

double Sin(double degrees) { return std::sin(degrees * kDeg); }
double Cos(double degrees) { return std::cos(degrees * kDeg); }
double Tan(double degrees) { return std::tan(degrees * kDeg); }
double ATan2(double y, double x) { return std::atan2(y, x) / kDeg; }
double Sqr(double x) { return std::sqrt(x); }
double Floor(double x) { return std::floor(x); }
double Ceil(double x) { return std::ceil(x); }

namespace {

// Reads [blanks][+|-]digits, where digits are decimal, or hexadecimal after
// "$", or base 2 after "%". Gives the magnitude as a wide unsigned value and
// whether it overflowed `limit`.
struct Parsed {
    bool neg = false;
    uint64_t mag = 0;       // low 64 bits of the value
    bool over = false;      // the magnitude passed `limit`
};

// Returns -1 for a character that is no digit in this base, which ends the number: '2' after "%"
// or 'a' in a decimal.
int digit_of(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    return d < base ? d : -1;
}

// Stops at the first character that does not fit, so "12abc" gives 12 and a text without digits
// gives 0. The sign comes before the prefix: "-$10" is minus 16.
Parsed parse_int(const std::string& text, uint64_t limit) {
    Parsed p;
    size_t i = 0, n = text.size();
    while (i < n && blank((unsigned char)text[i])) ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) p.neg = text[i++] == '-';
    int base = 10;
    if (i < n && text[i] == '$') base = 16, ++i;
    else if (i < n && text[i] == '%') base = 2, ++i;
    // The overflow test divides instead of multiplying, so it cannot wrap itself. With a limit of
    // 2^63 and 922337203685477580 read so far, a next digit 8 still fits and 9 sets `over`.
    for (; i < n; ++i) {
        int d = digit_of(text[i], base);
        if (d < 0) break;
        // Unsigned arithmetic wraps without undefined behaviour.
        if (!p.over && p.mag > (limit - (uint64_t)d) / (uint64_t)base) p.over = true;
        // Goes on after an overflow, because ToInt wants the low bits however long the number is.
        p.mag = p.mag * (uint64_t)base + (uint64_t)d;
    }
    return p;
}

}  // namespace

// Wraps instead of saturating and ignores `over`: "4294967295" gives -1 and "4294967297" gives 1.
int ToInt(const std::string& text) {
    Parsed p = parse_int(text, UINT64_MAX);
    uint32_t v = (uint32_t)p.mag;  // wraps to 32 bits
    if (p.neg) v = 0u - v;
    return (int)v;
}

int64_t ToLong(const std::string& text) {
    const uint64_t maxPos = (uint64_t)std::numeric_limits<int64_t>::max();
    // Magnitudes up to 2^63 fit a negative value; the rest saturate.
    Parsed p = parse_int(text, maxPos + 1u);
    if (p.neg) {
        // `over` counts as well as the magnitude, which may have wrapped to something small. 2^63
        // itself returns here because it has no positive int64_t to negate.
        if (p.over || p.mag >= maxPos + 1u) return std::numeric_limits<int64_t>::min();
        return -(int64_t)p.mag;
    }
    if (p.over || p.mag > maxPos) return std::numeric_limits<int64_t>::max();
    return (int64_t)p.mag;
}

// Negating as unsigned avoids signed overflow; the lowest int has no positive counterpart and
// comes back unchanged.
int Abs(int value) { return value < 0 ? (int)(0u - (uint32_t)value) : value; }
int64_t Abs(int64_t value) { return value < 0 ? (int64_t)(0u - (uint64_t)value) : value; }
double Abs(double value) { return std::fabs(value); }

// Reads the longest numeric prefix after leading blanks; text without one gives 0, and a value too
// large gives an infinity.
double ToDouble(const std::string& text) {
    const char* p = text.c_str();
    char* end = nullptr;
    double d = std::strtod(p, &end);
    if (end == p || !std::isfinite(d)) return end == p ? 0.0 : d;
    return d;
}

// A negative count means up to the end of the string.
std::string Mid(const std::string& s, int pos, int count) {
    int n = (int)s.size();
    int64_t start = (int64_t)pos - 1;  // 0-based
    // Taken before start is clamped, so positions before the string use up part of the count:
    // Mid("hello", -1, 4) gives "he". The 64-bit sum cannot overflow.
    int64_t end = count < 0 ? n : start + count;
    if (start < 0) start = 0;
    if (end > n) end = n;
    if (start >= end) return std::string();
    return s.substr((size_t)start, (size_t)(end - start));
}

std::string Left(const std::string& s, int count) {
    if (count <= 0) return std::string();
    return s.substr(0, std::min<size_t>((size_t)count, s.size()));
}

std::string Right(const std::string& s, int count) {
    if (count <= 0) return std::string();
    size_t c = std::min<size_t>((size_t)count, s.size());
    return s.substr(s.size() - c);
}

// Returns 0 when nothing is found. An empty `sub` matches at start itself, even just past the last
// character.
int Instr(const std::string& s, const std::string& sub, int start) {
    if (start < 1) start = 1;
    if ((size_t)start - 1 > s.size()) return 0;
    size_t p = s.find(sub, (size_t)start - 1);
    return p == std::string::npos ? 0 : (int)p + 1;
}

// Matches are taken left to right and inserted text is not searched again: "aaa" with "aa" to "b"
// gives "ba". An empty `from` would match forever without advancing.
std::string Replace(const std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return s;
    std::string out;
    size_t i = 0;
    for (;;) {
        size_t p = s.find(from, i);
        if (p == std::string::npos) break;
        out.append(s, i, p - i);
        out += to;
        i = p + from.size();
    }
    out.append(s, i, std::string::npos);
    return out;
}

std::string Trim(const std::string& s) {
    // Every control character and the space count as blanks.
    size_t a = 0, b = s.size();
    while (a < b && (unsigned char)s[a] <= ' ') ++a;
    while (b > a && (unsigned char)s[b - 1] <= ' ') --b;
    return s.substr(a, b - a);
}

// Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters stay intact.
std::string Upper(const std::string& s) {
    std::string o = s;
    for (auto& c : o) if (c >= 'a' && c <= 'z') c = (char)(c - 32);
    return o;
}

std::string Lower(const std::string& s) {
    std::string o = s;
    for (auto& c : o) if (c >= 'A' && c <= 'Z') c = (char)(c + 32);
    return o;
}

// Keeps the low eight bits of the code: 321 gives "A", like 65.
std::string Chr(int code) { return std::string(1, (char)(unsigned char)code); }

// The result is 0 to 255, so -1 marks an empty string apart from a zero byte.
int Asc(const std::string& s) { return s.empty() ? -1 : (int)(unsigned char)s[0]; }

std::string Str(int value) { return std::to_string(value); }
std::string Str(int64_t value) { return std::to_string(value); }

std::string StrF(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buf[64];
    // Writes the shortest text that reads back as the same double, whatever the locale: 0.1 gives
    // "0.1" and 1.0 gives "1". No terminator is written, so r.ptr marks the end.
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}
