// A scratch folder for a test: made fresh under the system's temporary
// folder, optionally entered as the working folder, and on destruction left
// (the old working folder restored) and deleted with everything in it.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

class ScratchFolder {
public:
    // <temp>/<tag>XXXXXX, unique to this run.
    explicit ScratchFolder(const std::string& tag) {
        std::string tmpl = (std::filesystem::temp_directory_path() / (tag + "XXXXXX")).string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (!::mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed for " + tmpl);
        path_ = buf.data();
    }
    ~ScratchFolder() {
        Leave();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    // The path of `name` inside the folder.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    // Makes `sub` (may be "", the folder itself; parents are made) the
    // working folder, remembering the one before the first call.
    void Enter(const std::string& sub = "") {
        const std::string target = sub.empty() ? path_ : path_ + "/" + sub;
        std::filesystem::create_directories(target);
        if (old_.empty()) old_ = std::filesystem::current_path().string();
        std::filesystem::current_path(target);
    }
    // Back to the working folder before Enter; nothing when never entered.
    void Leave() {
        if (old_.empty()) return;
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
        old_.clear();
    }

private:
    std::string path_;
    std::string old_;
};
