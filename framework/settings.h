// The settings table, the control slots and the settings file "Setup.ini"
// in the data folder.
#pragma once

#include <string>
#include <vector>

#include "framework/storedfile.h"

// Settings: [1] full screen, [2] widescreen flag, [3] graphics engine,
// [4] resolution slot, [5]/[6] width/height, [7] slow-system mode,
// [11] master, [12] sound, [13] music volume, [14] audio driver index.
extern int Options[100];
// Control slots: (player - 1) * 20 + control number -> control code, 0 unbound.
extern int KeyV[101];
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
