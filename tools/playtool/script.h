// Control scripts of playtool: which of player 1's controls are held in
// each frame. One range a line, "FIRST[-LAST] CONTROL[+CONTROL...]", frames
// counted from 1, controls up down left right button1..button4; "#" starts
// a comment. Ranges may overlap: a control is held when any line holds it.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

struct ScriptLine {
    int first = 0, last = 0;
    unsigned held = 0;  // bit set by control number (framework/controls.h)
};

// Bounds of a script, so any file is read in bounded memory: a line (its
// comment included) of at most this many characters, at most this many
// ranges (each a few bytes, far more than a game of 200,000 frames needs).
constexpr size_t kScriptLineLimit = 4096;
constexpr size_t kScriptRangeLimit = 1000000;

// Parses a script line by line; on an error returns false with a message
// naming the line.
bool ParseScript(std::istream& in, std::vector<ScriptLine>& out, std::string& error);
bool ParseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error);
// Reads and parses the script file at `path`; false with a message when it
// is no regular file, cannot be read, or does not parse.
bool ReadScript(const std::string& path, std::vector<ScriptLine>& out, std::string& error);

// The controls held in frame `frame`, as a bit set by control number.
unsigned HeldInFrame(const std::vector<ScriptLine>& script, int frame);

// The control number of a script name, or -1.
int ControlByName(const std::string& name);
// The script name of a control number ("" for none).
std::string ControlName(int control);

// Writes the controls held frame by frame (frame 1 first) as a script of
// ranges, one line per run of frames holding the same controls. False when
// the file cannot be written.
bool WriteScript(const std::string& path, const std::vector<unsigned>& held);
