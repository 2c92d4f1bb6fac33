/*
 * Finds the program's own folder, makes it the working folder, and tests and locks the data folder
 * by relative paths, so EnterAppFolder has to come first.
 */
#include "main/appfolder.h"

#include <unistd.h>

#include <vector>

#include "platform/platform.h"
#include "platform/writes.h"

std::string AppFolderOf(const std::string& exePath) {
    std::string path = exePath;
    const std::string bundle = ".app/Contents/MacOS/";
    const size_t at = path.find(bundle);
    // For "/g/A.app/Contents/MacOS/A" this leaves "/g/A", and the last slash then gives "/g".
    if (at != std::string::npos) path = path.substr(0, at);
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

int EnterAppFolder() {
    std::vector<char> buf(4096);
    // readlink adds no terminating zero, so n carries the length.
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return 0;
    const std::string folder = AppFolderOf(std::string(buf.data(), static_cast<size_t>(n)));
    if (folder.empty()) return 0;
    return chdir(folder.c_str()) == 0 ? 1 : 0;
}

int HasDataFolder() { return FileType("Files") == 2 ? 1 : 0; }

const char* const DataFolderLock = "Files/.lock";

int LockDataFolder() { return HoldLock(DataFolderLock) == 0 ? 0 : 1; }
