/*
 * Turns script text into ranges of held controls and back. ReadScript and the string overload of
 * ParseScript both feed the stream parser, which fills a vector of ScriptLine; HeldInFrame then
 * merges the ranges that cover one frame into a bit set. WriteScript goes the other way, from one
 * bit set per frame to text. Both directions take their control names from the table kNames.
 */
#include "tools/playtool/script.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "framework/controls.h"
#include "platform/writes.h"

namespace {

struct Named {
    const char* name;
    int control;
};
constexpr Named kNames[] = {{"up", CtlUp},           {"down", CtlDown},        {"left", CtlLeft},
                            {"right", CtlRight},     {"button1", CtlButton1}, {"button2", CtlButton2},
                            {"button3", CtlButton3}, {"button4", CtlButton4}};

bool ParseFrame(const std::string& s, int& out) {
    // At most 9 digits keeps the value at 999999999 or below, which fits a 32-bit int, so atoi
    // cannot overflow.
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::atoi(s.c_str());
    return out >= 1;
}

}  // namespace

int ControlByName(const std::string& name) {
    for (const Named& n : kNames)
        if (name == n.name) return n.control;
    return -1;
}

std::string ControlName(int control) {
    for (const Named& n : kNames)
        if (control == n.control) return n.name;
    return "";
}

bool ParseScript(std::istream& in, std::vector<ScriptLine>& out, std::string& error) {
    out.clear();
    // One element more than the limit, for the terminating null that getline stores: a line of
    // exactly 4096 characters still fits.
    std::vector<char> buf(kScriptLineLimit + 1);
    int number = 0;
    for (;;) {
        in.getline(buf.data(), static_cast<std::streamsize>(buf.size()));
        const bool got = in.gcount() > 0 || !in.fail();
        if (!got && in.eof()) break;
        ++number;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        // getline fails without reaching the end when the line fills the buffer.
        if (in.fail() && !in.eof()) return fail("longer than " + std::to_string(kScriptLineLimit) + " characters");
        // The delimiter, when one ended the line, is counted but not stored.
        std::string_view line(buf.data(), static_cast<size_t>(in.gcount()) - (in.eof() ? 0 : 1));
        line = line.substr(0, line.find('#'));
        // Words between blanks, read in place: no allocation for a line
        // that holds none (a comment), whatever the script's size.
        auto next = [&line]() {
            // Carriage return counts as a blank, so lines ending in CR LF parse the same although
            // ReadScript opens the file in binary mode.
            const size_t from = line.find_first_not_of(" \t\r\v\f");
            if (from == std::string_view::npos) return std::string();
            line.remove_prefix(from);
            // At the last word of a line find_first_of gives npos, and remove_prefix must not go
            // past the end.
            const size_t to = std::min(line.find_first_of(" \t\r\v\f"), line.size());
            std::string word(line.substr(0, to));
            line.remove_prefix(to);
            return word;
        };
        const std::string range = next();
        if (!range.empty()) {
            const std::string controls = next();
            if (controls.empty()) return fail("no controls");
            const std::string extra = next();
            if (!extra.empty()) return fail("unexpected \"" + extra + "\"");
            ScriptLine s;
            // For "10-20" the parts are 10 and 20; for "10" dash is npos, substr takes the whole
            // word and last stays 10. "10-" leaves an empty second part, which ParseFrame rejects.
            const size_t dash = range.find('-');
            if (!ParseFrame(range.substr(0, dash), s.first)) return fail("bad frame \"" + range + "\"");
            s.last = s.first;
            if (dash != std::string::npos && !ParseFrame(range.substr(dash + 1), s.last))
                return fail("bad frame \"" + range + "\"");
            if (s.last < s.first) return fail("range ends before it starts");
            size_t start = 0;
            for (;;) {
                const size_t plus = controls.find('+', start);
                // Without another plus the count is huge and substr stops at the end. A stray
                // plus, as in "up+", gives an empty name and so an unknown control.
                const std::string name = controls.substr(start, plus - start);
                const int c = ControlByName(name);
                if (c < 0) return fail("unknown control \"" + name + "\"");
                s.held |= 1u << c;
                if (plus == std::string::npos) break;
                start = plus + 1;
            }
            // Checked before the append, so exactly 1000000 ranges are accepted.
            if (out.size() >= kScriptRangeLimit)
                return fail("more than " + std::to_string(kScriptRangeLimit) + " ranges");
            out.push_back(s);
        }
        if (in.eof()) break;
    }
    if (in.bad()) {
        error = "read error after line " + std::to_string(number);
        return false;
    }
    return true;
}

bool ParseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
    std::istringstream in(text);
    return ParseScript(in, out, error);
}

bool ReadScript(const std::string& path, std::vector<ScriptLine>& out, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    return ParseScript(in, out, error);
}

unsigned HeldInFrame(const std::vector<ScriptLine>& script, int frame) {
    unsigned held = 0;
    for (const ScriptLine& s : script)
        if (frame >= s.first && frame <= s.last) held |= s.held;
    return held;
}

bool WriteScript(const std::string& path, const std::vector<unsigned>& held) {
    std::string out;
    size_t i = 0;
    while (i < held.size()) {
        // j grows to the last index of the run. Indexes count from 0 and frames from 1: equal bits
        // at indexes 4 to 6 become "5-7", a single one at index 4 just "5".
        size_t j = i;
        while (j + 1 < held.size() && held[j + 1] == held[i]) ++j;
        if (held[i] != 0) {
            std::string names;
            for (int c = 0; c < 20; ++c) {
                if (!(held[i] & (1u << c))) continue;
                if (!names.empty()) names += '+';
                names += ControlName(c);
            }
            out += std::to_string(i + 1);
            if (j > i) out += "-" + std::to_string(j + 1);
            out += " " + names + "\n";
        }
        i = j + 1;
    }
    FILE* f = OpenStreamForWriting(path);
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose runs first so the stream is closed even after a short write, and its own failure,
    // when buffered bytes cannot be flushed, counts too.
    return std::fclose(f) == 0 && ok;
}
