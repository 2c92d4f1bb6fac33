// A data folder of a developer tool's own: a scratch copy of the read-only
// data beside the tool (images, sounds, fonts, the music's parts), made in
// the system's temporary folder and removed when the tool ends. Whatever
// the game's code run by the tool saves (completions, scores, settings,
// screenshots, the debug log, the display marker) lands there, never among
// the player's files, and none of the player's files is read into the run.
#pragma once

#include <string>

// Copies the data folder "Files/" beside the executable, its stored files
// left out, into a fresh scratch folder and makes that copy's "Files/" the
// working folder. False, with a line on stderr naming `tool`, when there is
// no data folder or the copy cannot be made.
bool EnterScratchDataFolder(const char* tool);

// Whether a file of the data folder is read-only data the scratch copy
// takes (by its name relative to "Files/", "/" between folders).
bool IsReadOnlyData(const std::string& relative);
