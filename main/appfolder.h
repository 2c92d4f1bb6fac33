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
