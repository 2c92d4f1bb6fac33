/*
 * Checks how the settings are turned into text, written to Setup.ini and read back into global
 * tables. IniText builds the text from Options, KeyV and AuxDrivers, SaveIni puts it on disk, and
 * ReadIni parses the file into the same tables and reports through DriverGiven whether a driver
 * line was met. The tests seed those globals, make the calls, then compare file bytes, table
 * entries and debug-log lines. Cases that share one loop call SetDefaults in between, so a value
 * left by an earlier case cannot pass for a result.
 */
#include <sys/stat.h>

#include <climits>

#include "framework/controls.h"
#include "framework/keycodes.h"
#include "fwcore_fixture.h"

using namespace fwtest;

namespace {

class Settings : public FwCore {
protected:
    // SaveIni takes no path, so this must name the very file it writes.
    std::string ini() { return data + "/Setup.ini"; }
    // Writes the file into the data folder and reads it from there.
    void Read(const std::string& text) {
        WriteAll(ini(), text);
        ReadIni(ini());
    }
};

// The exact bytes expected for default settings with two drivers listed. Spacing around the equals
// sign differs from key to key and lines end in CR LF, so both matter to the comparison. Unbound
// slots such as 1 and 2 have no Key line, and the commented AudioDriver lines give the choices in
// AuxDrivers order.
const char* const DefaultFile =
    "[Graphics]\r\n"
    "Fullscreen = False\r\n"
    "GFX Engine = OpenGL\r\n"
    "Width=800\r\n"
    "Height=600\r\n"
    "\r\n"
    "[Audio]\r\n"
    "Master = 50\r\n"
    "Sound = 50\r\n"
    "Music = 50\r\n"
    "AudioDriver = SDL Mixer\r\n"
    "; AudioDriver = SDL Mixer\r\n"
    "; AudioDriver = OpenAL Default\r\n"
    "\r\n"
    "[Controls]\r\n"
    "Key=0,38\r\n"
    "Key=3,37\r\n"
    "Key=5,39\r\n"
    "Key=8,40\r\n"
    "Key=10,90\r\n"
    "Key=11,88\r\n"
    "Key=12,67\r\n"
    "Key=13,86\r\n";

TEST_F(Settings, DefaultsAreWrittenByteForByte) {
    // The writer takes the chosen driver's name and the commented list from here, so the order
    // must match DefaultFile.
    AuxDrivers = {"SDL Mixer", "OpenAL Default"};
    SaveIni();
    EXPECT_EQ(ReadAll(ini()), DefaultFile);
    // Back in the week folder, no temporary file left beside the settings.
    EXPECT_EQ(CurrentDir(), std::filesystem::canonical(week).string());
    // Adding the bool counts regular files only, so a leftover temporary file would raise the
    // total to 3.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(data)) files += e.is_regular_file();
    EXPECT_EQ(files, 2);  // Setup.ini and Debug.txt
    // A second write with nothing changed gives the same bytes.
    SaveIni();
    EXPECT_EQ(ReadAll(ini()), DefaultFile);
}

TEST_F(Settings, WriterLinesFollowTheTables) {
    // Short driver names make the chosen line and the two list lines easy to match as one string.
    AuxDrivers = {"A", "B"};
    Options[OptFullscreen] = 1;
    Options[OptEngine] = 2;
    // The writer keeps the sign, although the reader drops it: a Width of -640 reads back as 640.
    Options[OptWidth] = -5;
    Options[OptSlowSystem] = 1;
    Options[OptAudioDriver] = 1;
    KeyV[0] = 87;
    KeyV[8] = 0;  // unbound: no line
    // Slot 99 is the last one written, so its line must close the file.
    KeyV[99] = 300;
    KeyV[100] = 12;  // slot 100 is never written
    std::string t = IniText();
    EXPECT_NE(t.find("\r\nFullscreen = True\r\n"), std::string::npos);
    EXPECT_NE(t.find("\r\nGFX Engine = DX7\r\n"), std::string::npos);
    EXPECT_NE(t.find("\r\nWidth=-5\r\n"), std::string::npos);
    // The ESS line stands between Height and the blank line before [Audio]. DefaultFile shows that
    // it is left out while the option is 0.
    EXPECT_NE(t.find("\r\nHeight=600\r\nESS=1 ; This is a slow system, and things must run a wee bit "
                     "slower for it.  Awww..\r\n\r\n[Audio]"),
              std::string::npos);
    // Index 1 selects B for the active line, while the commented list keeps the order of
    // AuxDrivers and still includes the chosen entry.
    EXPECT_NE(t.find("AudioDriver = B\r\n; AudioDriver = A\r\n; AudioDriver = B\r\n"), std::string::npos);
    // Key=3 directly after Key=0 shows that slots are written in rising order and that unbound
    // slots 1 and 2 leave no gap.
    EXPECT_NE(t.find("[Controls]\r\nKey=0,87\r\nKey=3,37"), std::string::npos);
    EXPECT_EQ(t.find("Key=8,"), std::string::npos);
    EXPECT_EQ(t.find("Key=100,"), std::string::npos);
    // "Key=99,300" is 10 characters and CR LF adds 2, hence the last 12.
    EXPECT_EQ(t.substr(t.size() - 12), "Key=99,300\r\n");

    // Values outside the tables write no line for full screen and engine.
    Options[OptFullscreen] = 2;
    Options[OptEngine] = 7;
    t = IniText();
    // Searching for the bare key name proves that the whole line is missing, not just its value.
    EXPECT_EQ(t.find("Fullscreen"), std::string::npos);
    EXPECT_EQ(t.find("GFX Engine"), std::string::npos);
    // A driver index outside the list writes an empty name.
    Options[OptAudioDriver] = 9;
    EXPECT_NE(IniText().find("\r\nAudioDriver = \r\n"), std::string::npos);

    // Nothing bound at all: "[Controls]" is the last line.
    for (int& k : KeyV) k = 0;
    t = IniText();
    EXPECT_EQ(t.substr(t.size() - 12), "[Controls]\r\n");
}

// IniNumber reads leading digits, with $ for hexadecimal and % for binary, and gives the absolute
// value. Text without a usable digit gives 0, as "%2" does because 2 is no binary digit, and
// reading stops at the first foreign character, so "12 34" is 12.
TEST_F(Settings, NumbersNeverOverflow) {
    // Long input wraps to 32 bits instead of failing: 4294967297 is 2^32 + 1 and gives 1. The
    // lowest int has no positive counterpart, so its absolute value is expected as INT_MAX.
    struct Case { const char* text; int value; } cases[] = {
        {"1024", 1024},        {"  -640", 640},       {"loud", 0},          {"-+-", 0},
        {"", 0},               {"+7x", 7},            {"$10", 16},          {"$fF", 255},
        {"%101", 5},           {"%2", 0},             {"-$10", 16},         {"12 34", 12},
        {"2147483647", INT_MAX}, {"-2147483647", INT_MAX},
        {"-2147483648", INT_MAX},  // the absolute value of the lowest number
        {"2147483648", INT_MAX},   // wraps to the lowest number, then as above
        {"4294967297", 1},         // wraps to 32 bits
        {"99999999999999999999", 1661992959},
    };
    for (auto& c : cases) EXPECT_EQ(IniNumber(c.text), c.value) << c.text;
}

// Each row feeds one small file to ReadIni. Keys match in either case, but driver names must match
// exactly. ESS switches on by being present, even as "ESS=0", and "Fullscreen = False" does not
// undo an earlier True. A Key line without a code stores 0, while slots 100 and 150 are ignored.
TEST_F(Settings, ReaderTable) {
    // FreeAudio stands at 1 and 3 so that the table can tell the last equal entry from the first.
    AuxDrivers = {"SDL Mixer", "FreeAudio", "OpenAL Default", "FreeAudio"};
    struct Case {
        const char* file;
        int option;     // Options entry checked (-1: none)
        int optValue;
        int slot;       // KeyV slot checked (-1: none)
        int slotValue;
        const char* logLine;  // expected after "\tReading Setup File" ("" none)
        // Expected to be 1 once an AudioDriver line was read, even if its name is not in
        // AuxDrivers and the option stays as it was.
        int driverGiven;
    } cases[] = {
        {"  width = 1024  \r\n", 5, 1024, -1, 0, "", 0},
        {"Width=-640\r\n", 5, 640, -1, 0, "", 0},
        {"Width\r\n", 5, 0, -1, 0, "", 0},
        {"[Graphics]\r\nWidth=640 ; comment\r\n", 5, 640, -1, 0, "", 0},
        {"Height=-768", 6, 768, -1, 0, "", 0},
        {"Master=\r\n", 11, 0, -1, 0, "", 0},
        {"Sound = 250\r\n", 12, 250, -1, 0, "", 0},
        {"music=loud\n", 13, 0, -1, 0, "", 0},
        {"Fullscreen = yes\r\n", 1, 0, -1, 0, "", 0},
        {"Fullscreen = 1\r\n", 1, 0, -1, 0, "", 0},
        {"FULLSCREEN=on\r\n", 1, 1, -1, 0, "\tSetting to Fullscreen", 0},
        {"fullscreen=On\r\n", 1, 1, -1, 0, "\tSetting to Fullscreen", 0},
        {"Fullscreen = True\r\nFullscreen = False\r\n", 1, 1, -1, 0, "\tSetting to Fullscreen", 0},
        {"GFXEngine = dx7\r\n", 3, 2, -1, 0, "\tDirectX 7 Mode", 0},
        {"GFX Engine = DX9\r\n", 3, 1, -1, 0, "\tDirectX 9 Mode", 0},
        {"GFX Engine = DX9 ; fast\r\n", 3, 0, -1, 0, "", 0},
        {"GFX Engine = OpenGL\r\n", 3, 0, -1, 0, "", 0},
        {"ESS=0\r\n", 7, 1, -1, 0, "\tAssuming Emergency Slow System values.", 0},
        {"ESS\r\n", 7, 1, -1, 0, "\tAssuming Emergency Slow System values.", 0},
        {"Key=150,38\r\n", -1, 0, 10, 90, "", 0},
        {"Key=100,38\r\n", -1, 0, 10, 90, "", 0},
        {"Key=74,38\r\n", -1, 0, 74, 38, "", 0},
        {"Key=13\r\n", -1, 0, 13, 0, "", 0},
        {"Key=3,38=x\r\n", -1, 0, 3, 38, "", 0},
        {"Key=-3,40\r\n", -1, 0, 3, 40, "", 0},
        {"Key=12\r\n", -1, 0, 12, 0, "", 0},
        {"Key=0,87\r\n[Graphics]\r\n", -1, 0, 0, 87, "", 0},
        {"AudioDriver = freeaudio\r\n", 14, 0, -1, 0, "", 1},
        {"AudioDriver = FreeAudio\r\n", 14, 3, -1, 0, "", 1},  // the last equal entry
        {"AudioDriver = OpenAL Default\r\nAudioDriver = nothing\r\n", 14, 2, -1, 0, "", 1},
        {"; AudioDriver = FreeAudio\r\n", 14, 0, -1, 0, "", 0},
        {"\r\n\r\n\r\n", 5, 800, -1, 0, "", 0},
        {"", 5, 800, -1, 0, "", 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.file);
        SetDefaults();
        DriverGiven = 0;
        // The log is reopened for each row, because the checks below expect the reading message as
        // its very first line.
        OpenDebugLog(data + "/Debug.txt");
        Read(c.file);
        if (c.option >= 0) { EXPECT_EQ(Options[c.option], c.optValue); }
        if (c.slot >= 0) { EXPECT_EQ(KeyV[c.slot], c.slotValue); }
        EXPECT_EQ(DriverGiven, c.driverGiven);
        auto lines = LogLines();
        // Stops the test before lines[0] is used on an empty list.
        ASSERT_GE(lines.size(), 1u);
        EXPECT_EQ(lines[0], "\tReading Setup File");
        if (*c.logLine) {
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines[1], c.logLine);
        } else {
            // Exactly one line means that values the reader does not accept are passed over
            // without a message.
            EXPECT_EQ(lines.size(), 1u);
        }
    }
}

// The message follows each accepted line, not a change of the option, so setting full screen twice
// logs it twice.
TEST_F(Settings, RepeatedLinesLogEachTime) {
    Read("Fullscreen=on\r\nfullscreen=TRUE\r\n");
    auto lines = LogLines();
    EXPECT_EQ(Count(lines, "\tSetting to Fullscreen"), 2);
}

TEST_F(Settings, NoFileKeepsDefaultsSilently) {
    Options[OptAudioDriver] = 0;
    // Starts at 1 so that the 0 below proves ReadIni clears it even when there is no file to read.
    DriverGiven = 1;
    ReadIni(ini());
    EXPECT_EQ(DriverGiven, 0);
    EXPECT_EQ(Options[OptWidth], 800);
    EXPECT_EQ(KeyV[10], 90);
    // Even the "Reading Setup File" line is absent, since it belongs to a file that was found.
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(Settings, FolderNamedLikeTheFileGivesDefaultsAndALine) {
    // A folder under the file's name exists but cannot be read as settings, unlike a missing file,
    // which is passed over silently.
    std::filesystem::create_directories(ini());
    ReadIni(ini());
    EXPECT_EQ(Options[OptWidth], 800);
    EXPECT_EQ(Options[OptHeight], 600);
    auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Setup File"), std::string::npos);
    // SaveIni cannot replace a folder: it reports it and leaves it alone.
    OpenDebugLog(data + "/Debug.txt");
    SaveIni();
    EXPECT_TRUE(std::filesystem::is_directory(ini()));
    EXPECT_TRUE(Contains(LogLines(), "\tCould not write Setup.ini"));
    // The working folder must be restored on the failure path too, not only after a successful
    // save.
    EXPECT_EQ(CurrentDir(), std::filesystem::canonical(week).string());
}

TEST_F(Settings, UnreadableFileGivesDefaultsAndALine) {
    // The width differs from the default 800, so the check below would notice if any of this text
    // had been taken in.
    WriteAll(ini(), "Width=1024\r\n");
    // Root reads every file: the failure is injected then.
    if (geteuid() == 0) headless::FailReads(ini());
    else chmod(ini().c_str(), 0);
    ReadIni(ini());
    EXPECT_EQ(Options[OptWidth], 800);
    auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot be read"), std::string::npos);
}

// Saves changed settings, wipes the tables and reads the file, which must restore them. The driver
// travels as a name: index 3 is written as "Null" and is found again at 3, so AuxDrivers must stay
// the same between saving and reading.
TEST_F(Settings, WrittenFileReadsBack) {
    struct Case {
        std::vector<std::string> drivers;
        int full, w, h, slow, master, sound, music, driver;
        int slot, code;  // one more bound slot
    };
    const Case cases[] = {
        {{"SDL Mixer", "OpenAL Default"}, 1, 1440, 900, 1, 100, 0, 73, 1, 33, 345},
        {{"OpenAL", "FreeAudio", "FreeAudio CoreAudio", "Null"}, 1, 1600, 900, 1, 10, 0, 100, 3, 45, 312},
    };
    for (const Case& c : cases) {
        SetDefaults();
        AuxDrivers = c.drivers;
        Options[OptFullscreen] = c.full;
        Options[OptWidth] = c.w;
        Options[OptHeight] = c.h;
        Options[OptSlowSystem] = c.slow;
        Options[OptMaster] = c.master;
        Options[OptSound] = c.sound;
        Options[OptMusic] = c.music;
        Options[OptAudioDriver] = c.driver;
        KeyV[CtlUp] = VkW;
        KeyV[CtlButton4] = 0;
        KeyV[c.slot] = c.code;
        SaveIni();
        // These sizes must match Options and KeyV, since std::copy does not check the room in its
        // target.
        int options[100], keys[101];
        std::copy(std::begin(Options), std::end(Options), options);
        std::copy(std::begin(KeyV), std::end(KeyV), keys);
        keys[CtlButton4] = VkV;  // unbound slots are not written: the default comes back
        // Without this reset the comparison would pass even if ReadIni did nothing.
        SetDefaults();
        DriverGiven = 0;
        ReadIni(ini());
        EXPECT_EQ(DriverGiven, 1);
        // Options that the file does not carry are compared too, which shows that reading leaves
        // them at their defaults.
        for (int i = 0; i < 100; ++i) EXPECT_EQ(Options[i], options[i]) << "Options[" << i << "]";
        for (int i = 0; i < 101; ++i) EXPECT_EQ(KeyV[i], keys[i]) << "KeyV[" << i << "]";
    }
}

}  // namespace
