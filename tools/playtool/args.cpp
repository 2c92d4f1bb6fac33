/*
 * Turns argument text into numbers, dates and paths. Every number ends up in the long long
 * ParseWhole, which does the digit and range checks. The parsers write their outputs only once the
 * whole text has passed, so a refused value leaves the caller's defaults alone.
 */
#include "tools/playtool/args.h"

#include <filesystem>
#include <system_error>

bool ParseWhole(const std::string& text, long long min, long long max, long long& out) {
    // Eighteen digits always fit in a long long, so the loop cannot overflow. Leading zeros count
    // towards the limit.
    if (text.empty() || text.size() > 18) return false;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < min || v > max) return false;
    out = v;
    return true;
}

bool ParseWhole(const std::string& text, int min, int max, int& out) {
    long long v = 0;
    if (!ParseWhole(text, static_cast<long long>(min), static_cast<long long>(max), v)) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseWhole(const std::string& text, unsigned min, unsigned max, unsigned& out) {
    long long v = 0;
    if (!ParseWhole(text, static_cast<long long>(min), static_cast<long long>(max), v)) return false;
    out = static_cast<unsigned>(v);
    return true;
}

bool ParseSize(const std::string& text, int minW, int minH, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int a = 0, b = 0;
    // The split is at the first x, so "800x600x2" fails on its second part, "600x2".
    if (!ParseWhole(text.substr(0, x), minW, 16384, a) || !ParseWhole(text.substr(x + 1), minH, 16384, b))
        return false;
    w = a;
    h = b;
    return true;
}

bool ParseDateText(const std::string& text, int& y, int& m, int& d) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    int a = 0, b = 0, c = 0;
    if (!ParseWhole(text.substr(0, 4), 1, 9999, a) || !ParseWhole(text.substr(5, 2), 1, 12, b) ||
        !ParseWhole(text.substr(8, 2), 1, 31, c))
        return false;
    y = a;
    m = b;
    d = c;
    return true;
}

std::string FromStartFolder(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(path, ec);
    // If the path cannot be made absolute, it is returned as given.
    return ec ? path : p.string();
}
