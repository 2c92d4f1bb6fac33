// The folder the program runs in: the one that holds the executable, or
// the one that holds the application bundle.
#pragma once

#include <string>

// The folder for an executable path: cut at the first ".app/Contents/MacOS/"
// and then at the last "/" when the path lies inside a bundle, else the
// executable's own folder. "" when the path holds no "/".
std::string AppFolderOf(const std::string& exePath);
// Makes the folder of the running executable the working folder; 1 on success.
int EnterAppFolder();
// 1 when the data folder "Files/" is in the working folder.
int HasDataFolder();
// The file in the data folder that the running copy of the game holds locked.
extern const char* const DataFolderLock;
// Locks the data folder for the rest of the process, so that a second copy
// of the game on it cannot save its tables over this one's: 0 when another
// process holds it; 1 when locked, or when the lock cannot be made at all
// (a folder the game may not write, where it saves nothing either).
int LockDataFolder();
