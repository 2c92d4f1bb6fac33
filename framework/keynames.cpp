/*
 * Turns a control code into display text by trying sources in turn: the table of listed keys, then
 * names computed for digits, letters and function keys, and last the joystick part found from the
 * code's remainder. The two lookup functions return null for "no match", which is what lets
 * KeyName move on to the next source. Keyboard codes have to be tried first: 220 is listed as a
 * backslash, yet its remainder 20 would read "Up".
 */
#include "framework/keynames.h"

#include <string>

namespace {

// Names of the listed keyboard keys; nullptr for codes not listed.
const char* ListedKeyName(int code) {
    switch (code) {
    case 1: return "Left Mousebutton";
    case 2: return "Right Mousebutton";
    case 3: return "Middle Mousebutton";
    case 8: return "Backspace";
    case 9: return "Tab";
    case 12: return "Clear";
    case 13: return "Return";
    case 19: return "Pause";
    case 20: return "CapsLock";
    case 27: return "Escape";
    case 32: return "Space";
    case 33: return "Page Up";
    case 34: return "Page Down";
    case 35: return "End";
    case 36: return "Home";
    case 37: return "Left";
    case 38: return "Up";
    case 39: return "Right";
    case 40: return "Down";
    case 41: return "Select";
    case 42: return "Print";
    case 43: return "Execute";
    case 44: return "Screen";
    case 45: return "Insert";
    case 46: return "Delete";
    case 47: return "Help";
    case 91: return "Sys Left";
    case 92: return "Sys Right";
    case 106: return "*";
    case 107: return "+";
    case 109: return "-";
    case 110: return ".";
    case 111: return "/";
    case 144: return "NumLock";
    case 145: return "ScrollLock";
    case 160: return "LShift";
    case 161: return "RShift";
    case 162: return "LControl";
    case 163: return "RControl";
    case 164: return "LAlt";
    case 165: return "RAlt";
    case 173: return "Mute";
    case 174: return "Volume Down";
    case 175: return "Volume Up";
    case 186: return ";";
    case 187: return "=";
    case 188: return ",";
    case 189: return "-";
    case 190: return ".";
    case 191: return "/";
    case 192: return "'";
    case 219: return "[";
    case 220: return "\\";
    case 221: return "]";
    case 222: return "#";
    case 223: return "`";
    case 226: return "\\";
    default: return nullptr;
    }
}

// Gaps such as 12 to 19, 21 and 22 return null on purpose, so that KeyName shows those parts as
// numbers.
const char* PartName(int part) {
    switch (part) {
    case 0: return "Y-";
    case 1: return "Y+";
    case 2: return "X-";
    case 3: return "X+";
    case 4: return "Z-";
    case 5: return "Z+";
    case 6: return "U-";
    case 7: return "U+";
    case 8: return "V-";
    case 9: return "V+";
    case 10: return "R-";
    case 11: return "R+";
    case 20: return "Up";
    case 23: return "Left";
    case 25: return "Right";
    case 28: return "Down";
    default: return nullptr;
    }
}

}  // namespace

std::string KeyName(int code) {
    if (const char* n = ListedKeyName(code)) return n;
    if (code >= 48 && code <= 57) return std::string(1, char('0' + code - 48));
    if (code >= 65 && code <= 90) return std::string(1, char(code));
    // A second run of digit codes, so different keys can share a name: 49 and 97 both read "1".
    if (code >= 96 && code <= 105) return std::string(1, char('0' + code - 96));
    if (code >= 112 && code <= 123) {
        // Appended, not literal + temporary: that draws a false GCC 12 -Wrestrict.
        std::string name = "F";
        // The offset 111 makes 112 read "F1" and 123 read "F12".
        name += std::to_string(code - 111);
        return name;
    }
    // Remainder with the sign of the code, as the part of a joystick code.
    int part = code % 50;
    // Dropping the multiples of 50 gives the same part the same name on each device: 202 leaves 2
    // and reads "X-".
    if (const char* n = PartName(part)) return n;
    // Buttons start at part 30, so code 231 leaves 31 and reads "1".
    return std::to_string(part - 30);
}
