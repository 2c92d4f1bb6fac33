/*
 * Builds a temporary copy of the data folder and moves the process into it. EnterScratchDataFolder
 * finds the source through the working folder, walks it with IsReadOnlyData choosing the files,
 * and changes folder last. The path kept in g_scratch is what RemoveScratch deletes at exit.
 */
#include "tools/playtool/scratchdata.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "main/appfolder.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

std::string g_scratch;

void RemoveScratch() {
    if (g_scratch.empty()) return;
    std::error_code ec;
    fs::remove_all(g_scratch, ec);
    g_scratch.clear();
}

bool EndsWith(const std::string& s, const char* tail) {
    const std::string t = tail;
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

bool IsReadOnlyData(const std::string& relative) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is the name.
    const std::string name = relative.substr(relative.rfind('/') + 1);
    // The player's screenshots are pictures too, but no data of the game's.
    if (name.find("Screenshot") != std::string::npos) return false;
    if (EndsWith(name, ".png") || EndsWith(name, ".wav") || EndsWith(name, ".ttf")) return true;
    // The music generator's parts and their description.
    const size_t music = relative.find("/music/");
    return music != std::string::npos && EndsWith(name, ".ini");
}

bool EnterScratchDataFolder(const char* tool) {
    std::error_code ec;
    if (!EnterAppFolder() || !fs::is_directory("Files", ec)) {
        std::fprintf(stderr, "%s: no data folder Files/ beside the tool\n", tool);
        return false;
    }
    const fs::path source = fs::current_path(ec) / "Files";
    // mkdtemp replaces the six X in place, so pattern holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path(ec) / (std::string(tool) + "-data-XXXXXX")).string();
    if (ec || !mkdtemp(pattern.data())) {
        std::fprintf(stderr, "%s: no scratch data folder could be made in the temporary folder\n", tool);
        return false;
    }
    g_scratch = pattern;
    // Registered before the copying starts, so a half-made copy is removed too. The handler also
    // runs before g_scratch is destroyed, because that string was constructed earlier.
    std::atexit(RemoveScratch);
    const fs::path copy = fs::path(g_scratch) / "Files";
    fs::create_directory(copy, ec);
    for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path rel = fs::relative(it->path(), source, ec);
        if (ec) break;
        // Folders are made even when no file in them is taken. A symlink to a folder is neither
        // created nor entered, as the iterator does not follow links by default.
        if (it->is_directory(ec) && !it->is_symlink(ec)) {
            fs::create_directories(copy / rel, ec);
        } else if (it->is_regular_file(ec) && IsReadOnlyData(rel.generic_string())) {
            fs::create_directories((copy / rel).parent_path(), ec);
            if (!ec) fs::copy_file(it->path(), copy / rel, ec);
        }
        if (ec) break;
    }
    if (ec || !ChangeDir(copy.string() + "/")) {
        std::fprintf(stderr, "%s: the data folder could not be copied to %s: %s\n", tool, g_scratch.c_str(),
                     ec.message().c_str());
        return false;
    }
    return true;
}
