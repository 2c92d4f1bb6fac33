// A data folder in a scratch place holding an empty week folder "237/",
// entered as the working folder the way the game runs in it; left and
// deleted with the object.
#pragma once

#include <filesystem>
#include <string>

#include "framework/log.h"
#include "tests/support/scratch_folder.h"

class ScratchWeekFolder : public ScratchFolder {
public:
    // Opens the debug log in the data folder when asked, then enters the
    // week folder.
    explicit ScratchWeekFolder(const std::string& tag, bool openLog = false)
        : ScratchFolder(tag), dir(path()) {
        if (openLog) {
            Enter();
            OpenDebugLog("Debug.txt");
        }
        Enter("237");
    }
    const std::filesystem::path dir;  // the data folder
};
