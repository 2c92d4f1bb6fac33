// The bytes of the completion file on disk, as the platform's streams read
// them ("" when there is none).
#pragma once

#include <string>

#include "game/complete.h"
#include "platform/platform.h"

inline std::string CompleteFileBytes(const std::string& name = CompleteFile) {
    std::string bytes;
    const int s = ReadFile(name);
    if (s == 0) return bytes;
    while (!Eof(s)) bytes += static_cast<char>(ReadByte(s));
    CloseFile(s);
    return bytes;
}
