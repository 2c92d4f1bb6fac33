/*
 * Keeps the options and key bindings in global arrays and converts them to and from the text of
 * the setup file. ReadIni passes each line to ReadIniLine, which overwrites just the settings that
 * line names, so SetDefaults has to run before it. AuxDrivers must be filled before reading too,
 * because a driver is stored as an index into that list. ReadIni also records in SettingsStore how
 * the read went, and SaveIni saves through that same record.
 */
#include "framework/settings.h"

#include <climits>
#include <cstdint>

#include "framework/appstate.h"
#include "framework/controls.h"
#include "framework/keycodes.h"
#include "framework/log.h"
#include "framework/storedfile.h"
#include "framework/textutil.h"
#include "platform/platform.h"

int Options[100] = {};
// Slots 0 to 99 are saved and loaded; the last element takes no part in the file.
int KeyV[101] = {};
int DriverGiven = 0;
StoredFile SettingsStore{"Setup.ini"};

// Clears everything first, so slots beyond player 1's eight stay 0, which IniText treats as
// unbound and leaves out.
void SetDefaults() {
    for (int& o : Options) o = 0;
    for (int& k : KeyV) k = 0;
    // Player 1: the arrows, and Z X C V for Buttons 1 to 4.
    KeyV[CtlUp] = VkUp;
    KeyV[CtlDown] = VkDown;
    KeyV[CtlLeft] = VkLeft;
    KeyV[CtlRight] = VkRight;
    KeyV[CtlButton1] = VkZ;
    KeyV[CtlButton2] = VkX;
    KeyV[CtlButton3] = VkC;
    KeyV[CtlButton4] = VkV;
    Options[OptWidth] = 800;
    Options[OptHeight] = 600;
    Options[OptFullscreen] = 0;
    Options[OptSlowSystem] = 0;
    Options[OptMaster] = 50;
    Options[OptSound] = 50;
    Options[OptMusic] = 50;
}

// The index is checked because the driver list may be shorter than the stored choice expects;
// outside the list the result is an empty name.
std::string ChosenAudioDriver() {
    const int i = Options[OptAudioDriver];
    return i >= 0 && i < static_cast<int>(AuxDrivers.size()) ? AuxDrivers[i] : std::string();
}

// Builds the whole file in memory from the current globals. Taking no arguments lets SaveIni hand
// the function itself to GuardedSave.
std::string IniText() {
    std::string out;
    auto line = [&out](const std::string& s) { out += s; out += "\r\n"; };
    line("[Graphics]");
    if (Options[OptFullscreen] == 0) line("Fullscreen = False");
    if (Options[OptFullscreen] == 1) line("Fullscreen = True");
    if (Options[OptEngine] == 0) line("GFX Engine = OpenGL");
    if (Options[OptEngine] == 1) line("GFX Engine = DX9");
    if (Options[OptEngine] == 2) line("GFX Engine = DX7");
    line("Width=" + Str(Options[OptWidth]));
    line("Height=" + Str(Options[OptHeight]));
    if (Options[OptSlowSystem] == 1)
        line("ESS=1 ; This is a slow system, and things must run a wee bit slower for it.  Awww..");
    line("");
    line("[Audio]");
    line("Master = " + Str(Options[OptMaster]));
    line("Sound = " + Str(Options[OptSound]));
    line("Music = " + Str(Options[OptMusic]));
    line("AudioDriver = " + ChosenAudioDriver());
    // Lists the available names for someone editing the file by hand. The leading semicolon
    // becomes part of the key when read back, so these lines match no setting.
    for (const std::string& d : AuxDrivers) line("; AudioDriver = " + d);
    line("");
    line("[Controls]");
    for (int slot = 0; slot <= 99; ++slot)
        if (KeyV[slot] > 0) line("Key=" + Str(slot) + "," + Str(KeyV[slot]));
    return out;
}

// Expects to start in the week folder: the settings file lives in its parent, so the save must
// happen between the two directory changes. The return value is 0 whatever the outcome.
int SaveIni() {
    ChangeDir("..");
    // Written beside the old file and renamed over it, so a failed write
    // never leaves a truncated settings file; an unreadable one is kept.
    GuardedSave(SettingsStore, IniText);
    ChangeDir(WeekFolder());
    return 0;
}

// Text to integer as the settings file is read: blanks, an optional sign,
// then decimal digits, "$" and hexadecimal or "%" and binary digits, up to
// the first other character; wraps to 32 bits.
static int32_t ParseInt(const std::string& s) {
    // Text without digits gives 0. "$1F" gives 1 * 16 + 15 = 31.
    size_t i = 0, n = s.size();
    while (i < n && (unsigned char)s[i] <= 32) ++i;
    bool neg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < n && s[i] == '$') { base = 16; ++i; }
    else if (i < n && s[i] == '%') { base = 2; ++i; }
    uint32_t v = 0;
    for (; i < n; ++i) {
        char ch = s[i];
        unsigned d;
        if (ch >= '0' && ch <= '9') d = unsigned(ch - '0');
        else if (ch >= 'a' && ch <= 'f') d = unsigned(ch - 'a' + 10);
        else if (ch >= 'A' && ch <= 'F') d = unsigned(ch - 'A' + 10);
        else break;
        // A digit too large for the base ends the number like any other foreign character: "%102"
        // stops at the 2 and gives 2, and "12a" gives 12.
        if (d >= base) break;
        v = v * base + d;  // unsigned: wraps without undefined behaviour
    }
    // Negating while still unsigned avoids signed overflow for 2147483648, whose negative fits but
    // whose positive does not.
    if (neg) v = 0u - v;
    return (int32_t)v;
}

// The result is never negative, which callers rely on: "-800" gives 800, and 4294967295 wraps to
// -1 and gives 1.
int IniNumber(const std::string& text) {
    int32_t v = ParseInt(text);
    if (v == INT32_MIN) return INT32_MAX;  // its absolute value does not fit
    return v < 0 ? -v : v;
}

// Keys are compared trimmed and in upper case, while the value keeps its case. Section headings,
// blank lines and unknown keys match no branch and change nothing.
void ReadIniLine(const std::string& line) {
    std::string key = Upper(Trim(SplitText(line, "=", 1, 0)));
    std::string value = Trim(SplitText(line, "=", 2, 0));
    if (key == "AUDIODRIVER") {
        // Set even when the name matches no driver below; in that case the stored index stays as
        // it was.
        DriverGiven = 1;
        for (size_t i = 0; i < AuxDrivers.size(); ++i)
            if (AuxDrivers[i] == value) Options[OptAudioDriver] = (int)i;
    }
    if (key == "FULLSCREEN") {
        std::string v = Upper(value);
        // Only the "on" words act. "False" leaves the option alone and so depends on the 0 from
        // SetDefaults, as "OpenGL" does for the engine.
        if (v == "TRUE" || v == "ON") {
            Options[OptFullscreen] = 1;
            Debug("\tSetting to Fullscreen");
        }
    }
    if (key == "GFX ENGINE" || key == "GFXENGINE") {
        std::string v = Upper(value);
        if (v == "DX9") {
            Options[OptEngine] = 1;
            Debug("\tDirectX 9 Mode");
        }
        if (v == "DX7") {
            Options[OptEngine] = 2;
            Debug("\tDirectX 7 Mode");
        }
    }
    if (key == "WIDTH") Options[OptWidth] = IniNumber(value);
    if (key == "HEIGHT") Options[OptHeight] = IniNumber(value);
    if (key == "ESS") {
        // The key's presence alone switches this on. The value is not looked at, so the remark
        // IniText writes after the 1 does no harm.
        Options[OptSlowSystem] = 1;
        Debug("\tAssuming Emergency Slow System values.");
    }
    if (key == "KEY") {
        int slot = IniNumber(SplitText(value, ",", 1, 0));
        int code = IniNumber(SplitText(value, ",", 2, 0));
        // Slots above 99 are dropped to stay within what IniText saves: "Key=4,90" binds slot 4 to
        // code 90, "Key=120,90" does nothing.
        if (slot >= 0 && slot <= 99) KeyV[slot] = code;
    }
    if (key == "MASTER") Options[OptMaster] = IniNumber(value);
    if (key == "SOUND") Options[OptSound] = IniNumber(value);
    if (key == "MUSIC") Options[OptMusic] = IniNumber(value);
}

// After an unreadable setup file, notes that state again with freshly built text, since the
// options may have changed after ReadIni noted it. Other read states are left alone.
void SettingsSettled() {
    if (SettingsStore.read == FileRead::Unreadable) NoteRead(SettingsStore, FileRead::Unreadable, IniText());
}

void ReadIniStream(int in) {
    do {
        std::string line = ReadLine(in);
        // Checked before the line is used, so a line cut short by a read error is not applied; the
        // lines before it remain in effect.
        if (StreamError(in)) return;
        ReadIniLine(line);
    } while (!Eof(in));
}

// Each way out reports to SettingsStore exactly once. The unreadable cases also pass the settings
// text as it stands at that moment.
void ReadIni(const std::string& path) {
    DriverGiven = 0;
    int type = FileType(path);
    if (type == 0) {
        NoteRead(SettingsStore, FileRead::Absent);
        return;
    }
    if (type != 1) {
        Debug("\tSetup File is not a file, using defaults");
        NoteRead(SettingsStore, FileRead::Unreadable, IniText());
        return;
    }
    int in = ReadFile(path);
    if (in == 0) {
        Debug("\tSetup File cannot be read, using defaults; it will not be written over");
        NoteRead(SettingsStore, FileRead::Unreadable, IniText());
        return;
    }
    Debug("\tReading Setup File");
    ReadIniStream(in);
    // ReadIniStream returns the same way on an error as at the end of the file, so the stream is
    // asked again here, before it is closed.
    if (StreamError(in)) {
        Debug("\tRead error in Setup File, reading stopped; it will not be written over");
        NoteRead(SettingsStore, FileRead::Unreadable, IniText());
    } else {
        NoteRead(SettingsStore, FileRead::Whole);
    }
    CloseFile(in);
}
