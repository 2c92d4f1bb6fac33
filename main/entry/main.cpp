#include <cstdio>

#include "main/appfolder.h"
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
    RunProgram();
}
