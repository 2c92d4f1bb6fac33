// The data folder's own folders, checked before the program touches any of
// them: without Common/ or the week folder (or with one it cannot read) the
// game would run blind and its folder changes would leave Files/.
#pragma once

#include <string>
#include <vector>

// One line for each of Files/, Files/Common/ and Files/<week>/ that is
// missing or cannot be read (the working folder is the program's), then a
// line of what mends it; empty when all three can be used.
std::vector<std::string> DataFolderProblems();
// Writes the lines to stderr and shows them in a window until a key, a
// click or a close request; ends the process with status 1. Writes nothing
// into the data folder.
[[noreturn]] void ShowDataFolderProblems(const std::vector<std::string>& problems);
