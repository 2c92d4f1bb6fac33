// Shared by the fuzz targets: writes the fuzzer's bytes to a file in a
// scratch folder, so each reader runs on a real file through the platform.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/support/scratch_folder.h"

inline std::string FuzzFile(const char* name, const uint8_t* data, size_t size) {
    // Made on the first call; it goes when the fuzzer ends normally.
    static const ScratchFolder dir("fuzz");
    std::string path = dir / name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}
