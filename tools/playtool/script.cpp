#include "tools/playtool/script.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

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

bool ParseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string range, controls, extra;
        if (!(words >> range)) continue;  // blank or comment only
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        if (!(words >> controls)) return fail("no controls");
        if (words >> extra) return fail("unexpected \"" + extra + "\"");
        ScriptLine s;
        const size_t dash = range.find('-');
        if (!ParseFrame(range.substr(0, dash), s.first)) return fail("bad frame \"" + range + "\"");
        s.last = s.first;
        if (dash != std::string::npos && !ParseFrame(range.substr(dash + 1), s.last))
            return fail("bad frame \"" + range + "\"");
        if (s.last < s.first) return fail("range ends before it starts");
        size_t start = 0;
        for (;;) {
            const size_t plus = controls.find('+', start);
            const std::string name = controls.substr(start, plus - start);
            const int c = ControlByName(name);
            if (c < 0) return fail("unknown control \"" + name + "\"");
            s.controls.push_back(c);
            if (plus == std::string::npos) break;
            start = plus + 1;
        }
        out.push_back(s);
    }
    return true;
}

unsigned HeldInFrame(const std::vector<ScriptLine>& script, int frame) {
    unsigned held = 0;
    for (const ScriptLine& s : script)
        if (frame >= s.first && frame <= s.last)
            for (int c : s.controls) held |= 1u << c;
    return held;
}

bool WriteScript(const std::string& path, const std::vector<unsigned>& held) {
    std::string out;
    size_t i = 0;
    while (i < held.size()) {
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
    return std::fclose(f) == 0 && ok;
}
