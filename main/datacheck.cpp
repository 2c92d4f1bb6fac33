/*
 * Tests the folders the game depends on and, when one fails, reports it and ends the process.
 * DataFolderProblems gathers plain text lines, and an empty result is what lets main go on to lock
 * the folder and run. ShowDataFolderProblems prints those lines, then redraws them in a window
 * until AnswerGiven sees a response.
 */
#include "main/datacheck.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "framework/appstate.h"
#include "platform/platform.h"

namespace {

// A folder the game enters and reads files of by name and lists.
bool Usable(const std::string& folder) { return ::access(folder.c_str(), R_OK | X_OK) == 0; }

// A close request counts as an answer too; otherwise closing the window would not end the wait.
bool AnswerGiven() {
    if (AppTerminate() || MouseHit(1) || MouseHit(2)) return true;
    for (int key = 1; key < 256; ++key)
        if (KeyHit(key)) return true;
    return false;
}

}  // namespace

std::vector<std::string> DataFolderProblems() {
    struct Folder {
        std::string path;
        const char* holds;
    };
    const Folder folders[] = {
        {"Files/", "the settings, the debug log and the game's folders"},
        {"Files/Common/", "the fonts, icons, logos and the badge jingle"},
        {"Files/" + WeekFolder(), "the game's pictures, sound effects and scores"},
    };
    std::vector<std::string> problems;
    bool missing = false, unreadable = false;
    for (const Folder& f : folders) {
        if (FileType(f.path) != 2) {
            problems.push_back(f.path + " is missing (it holds " + f.holds + ").");
            missing = true;
        } else if (!Usable(f.path)) {
            problems.push_back(f.path + " cannot be read (it holds " + f.holds + ").");
            unreadable = true;
        }
        // Files/ has to stay first in the table: when it fails the loop stops here, so one cause
        // does not also list the two folders inside it.
        if (!problems.empty() && f.path == "Files/") break;  // nothing inside it is looked at
    }
    if (missing) problems.push_back("`make play` builds the data folder again.");
    if (unreadable) problems.push_back("The game needs to read and enter its folders (chmod u+rwx).");
    return problems;
}

void ShowDataFolderProblems(const std::vector<std::string>& problems) {
    for (const std::string& line : problems) std::fprintf(stderr, "%s\n", line.c_str());
    // If no window opens, the lines on stderr are the whole report and the process still ends with
    // status 1.
    if (Graphics(800, 600, 0, 60, 0)) {
        AppTitle(BuildGameName());
        std::vector<std::string> lines = problems;
        lines.push_back("");
        lines.push_back("Press any key to close.");
        while (!AnswerGiven()) {
            SetClsColor(0, 0, 80);
            Cls();
            SetColor(255, 255, 255);
            SetImageFont(0);
            for (size_t k = 0; k < lines.size(); ++k) DrawText(lines[k], 16, 16 + 24 * (float)k);
            Flip(-1);
            Delay(50);
        }
        EndGraphics();
    }
    std::exit(1);
}
