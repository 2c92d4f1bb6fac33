// Shared by the fuzz targets: writes the fuzzer's bytes to a file in a
// scratch folder, so each reader runs on a real file through the platform.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

inline std::string FuzzFile(const char* name, const uint8_t* data, size_t size) {
    static std::string dir;
    if (dir.empty()) {
        char tmpl[] = "/tmp/fuzzXXXXXX";
        if (!mkdtemp(tmpl)) __builtin_trap();
        dir = tmpl;
        // The scratch folder goes when the fuzzer ends normally.
        std::atexit([] { std::filesystem::remove_all(dir); });
    }
    std::string path = dir + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}
