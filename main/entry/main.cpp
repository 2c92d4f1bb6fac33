#include <cstdio>

#include "main/appfolder.h"
#include "main/datacheck.h"
#include "main/startup.h"

int main() {
    EnterAppFolder();
    if (!HasDataFolder()) {
        std::fprintf(stderr,
                     "The data folder Files/ is missing beside the program.\n"
                     "Build the game and its data with `make play`, then start it from there.\n");
        return 1;
    }
    const auto problems = DataFolderProblems();
    if (!problems.empty()) ShowDataFolderProblems(problems);
    RunProgram();
}
