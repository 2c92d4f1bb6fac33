// The settings table, the control slots and the settings file "Setup.ini"
// in the data folder.
#pragma once

#include <string>
#include <vector>

#include "framework/storedfile.h"

// Slots of the settings table Options; the other slots are unused and 0.
enum OptionSlot : int {
    OptFullscreen = 1,   // 1 full screen, 0 window
    OptWidescreen = 2,   // 1 when the display's aspect is wider than 4:3
    OptEngine = 3,       // graphics engine asked for: 0 OpenGL, 1 DX9, 2 DX7
    OptResolution = 4,   // slot of the chosen display mode, 1..MostResses
    OptWidth = 5,        // requested width and height in pixels
    OptHeight = 6,
    OptSlowSystem = 7,   // 1: frame skipping (every second frame drawn)
    OptMaster = 11,      // volumes 0..100
    OptSound = 12,
    OptMusic = 13,
    OptAudioDriver = 14, // index into AuxDrivers
};
// The settings table, by OptionSlot.
extern int Options[100];
// Control slots: (player - 1) * SlotsPerPlayer + control number (framework/
// controls.h) -> control code, 0 unbound.
extern int KeyV[101];
// The name Options[OptAudioDriver] picks from AuxDrivers; "" when the slot
// lies outside the list.
std::string ChosenAudioDriver();
// Set by ReadIni when the file held an "AUDIODRIVER" line.
extern int DriverGiven;
// "Setup.ini" and how its last read ended (SaveIni keeps an unreadable one
// while the settings are those the start made).
extern StoredFile SettingsStore;

// Zeroes both tables and writes the defaults (arrows, Z X C V, 800 x 600,
// window, volumes 50).
void SetDefaults();

// Writes "Setup.ini" into the data folder (the parent of the week folder,
// which is the working folder) through a temporary file, and returns to the
// week folder. A file that could not be read stays until the settings
// change (then it is moved aside first). Returns 0; a failure shows in
// SaveFailures().
int SaveIni();

// The exact bytes SaveIni writes for the current tables and AuxDrivers.
std::string IniText();

// Reads "path" (default "Setup.ini" in the working folder, the data folder)
// over the current tables and sets DriverGiven and SettingsStore.read. A
// missing file changes nothing; a file that cannot be read logs a line and
// keeps what was read.
void ReadIni(const std::string& path = "Setup.ini");
// The lines of an open stream, up to its end or a read error.
void ReadIniStream(int stream);

// The settings the start settled on (audio driver, display size, engine
// test) count as those read: an unreadable file stays until the player
// changes one of them.
void SettingsSettled();

// Handles one line of the settings file (key = value).
void ReadIniLine(const std::string& line);

// The number of a settings value: the platform's text-to-integer conversion
// (wrapping to 32 bits) made non-negative; the lowest 32-bit number, whose
// absolute value does not fit, reads as the highest.
int IniNumber(const std::string& text);
