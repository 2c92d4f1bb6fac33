// The data folder's own folders checked before the start: what is missing
// or unreadable is named, with what mends it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "main/datacheck.h"
#include "tests/support/scratch_folder.h"

namespace {

// These three texts are compared whole and in order by the test below, so the wording here must
// match the program's messages to the letter.
const std::string kCommon = "Files/Common/ is missing (it holds the fonts, icons, logos and the badge jingle).";
const std::string kWeek = "Files/237/ is missing (it holds the game's pictures, sound effects and scores).";
const std::string kMake = "`make play` builds the data folder again.";

TEST(DataCheck, NamesTheFoldersThatAreMissingOrUnreadable) {
    struct Case {
        // Folders are made before files, and parents come with them: making "Files/237" also makes
        // "Files", where "Files/Common" can then be written as a plain file. A file of that name
        // counts as a missing folder.
        std::vector<std::string> folders, files;
        mode_t weekMode;  // 0: as made
        std::vector<std::string> lines;
    } cases[] = {
        {{"Files/Common", "Files/237"}, {}, 0, {}},
        {{"Files"}, {}, 0, {kCommon, kWeek, kMake}},
        {{"Files/Common"}, {}, 0, {kWeek, kMake}},
        {{"Files/237"}, {"Files/Common"}, 0, {kCommon, kMake}},
        {{"Files/Common", "Files/237"}, {}, 0300,
         {"Files/237/ cannot be read (it holds the game's pictures, sound effects and scores).",
          "The game needs to read and enter its folders (chmod u+rwx)."}},
    };
    for (const Case& c : cases) {
        // Root reads every folder: the permission case needs an ordinary user.
        if (c.weekMode != 0 && ::geteuid() == 0) continue;
        ScratchFolder scratch("main_datacheck_");
        for (const auto& f : c.folders) std::filesystem::create_directories(scratch / f);
        for (const auto& f : c.files) std::ofstream(scratch / f) << "a file";
        // Mode 0300 leaves the owner write and enter but no read: the folder is there, yet cannot
        // be listed, which gives the "cannot be read" line and not the "missing" one.
        if (c.weekMode != 0) ::chmod((scratch / "Files/237").c_str(), c.weekMode);
        scratch.Enter();
        EXPECT_EQ(DataFolderProblems(), c.lines) << c.folders.front();
        // Gives the read permission back while the scratch folder still exists, as an unreadable
        // folder cannot be listed to empty it.
        if (c.weekMode != 0) ::chmod((scratch / "Files/237").c_str(), 0755);
    }
}

}  // namespace
