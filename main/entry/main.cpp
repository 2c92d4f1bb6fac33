#include <cstdio>

#include "main/appfolder.h"
#include "main/datacheck.h"
#include "main/startup.h"

int main() {
    EnterAppFolder();
    // A game without its data cannot run: rather than fail later on every
    // missing asset, say what is missing and end with status 1.
    if (!HasDataFolder()) {
        std::fprintf(stderr,
                     "The data folder Files/ is missing beside the program.\n"
                     "Build the game and its data with `make play`, then start it from there.\n");
        return 1;
    }
    // Before the lock: a folder the game cannot use is left as it is.
    const auto problems = DataFolderProblems();
    if (!problems.empty()) ShowDataFolderProblems(problems);
    // Before anything in the folder is opened: the second copy leaves the
    // first one's debug log and tables alone.
    if (!LockDataFolder()) {
        std::fprintf(stderr,
                     "Another copy of the game is already running on the data folder Files/.\n"
                     "Only one copy at a time can keep its scores; this one ends.\n");
        return 1;
    }
    RunProgram();
}
