// A data folder in a temporary place holding an empty week folder "237/",
// entered as the working folder the way the game runs in it.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/log.h"

namespace weekfolder {

// Makes the data folder <temp>/<tag><pid> afresh with its week folder,
// opens the debug log in the data folder when asked, and enters the week
// folder. Returns the data folder.
inline std::filesystem::path Enter(const std::string& tag, bool openLog = false) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / (tag + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "237");
    if (openLog) {
        fs::current_path(dir);
        OpenDebugLog("Debug.txt");
    }
    fs::current_path(dir / "237");
    return dir;
}

// Returns to the folder `old` and deletes the data folder `dir`.
inline void Leave(const std::filesystem::path& old, const std::filesystem::path& dir) {
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
}

}  // namespace weekfolder
