// Control scripts of playtool: which of player 1's controls are held in
// each frame. One range a line, "FIRST[-LAST] CONTROL[+CONTROL...]", frames
// counted from 1, controls up down left right button1..button4; "#" starts
// a comment. Ranges may overlap: a control is held when any line holds it.
#pragma once

#include <string>
#include <vector>

struct ScriptLine {
    int first = 0, last = 0;
    std::vector<int> controls;  // Control numbers (framework/controls.h)
};

// Parses a script; on an error returns false with a message naming the line.
bool ParseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error);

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
