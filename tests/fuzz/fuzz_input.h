// Shared by the fuzz targets: the fuzzer's bytes as a read stream over
// memory, so each reader runs through the platform's stream calls without
// touching the disk.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

inline std::string FuzzBytes(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Runs `read` on a stream over `bytes` and closes it.
template <class Read>
void ReadFrom(const std::string& bytes, Read read) {
    const int stream = ReadBytes(bytes);
    if (!stream) __builtin_trap();
    read(stream);
    CloseFile(stream);
}
