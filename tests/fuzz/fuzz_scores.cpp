// Any bytes as "scores.dat": reading them never crashes, and what was read
// survives a write and a second read unchanged.
#include "fuzz_input.h"
#include "platform/platform.h"
#include "scores/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = FuzzFile("scores.dat", data, size);
    int f = ReadFile(path);
    if (!f) return 0;
    ReadScoreStream(f);
    CloseFile(f);
    std::string once = ScoreFileText();
    std::string again_path = FuzzFile("again.dat", reinterpret_cast<const uint8_t*>(once.data()), once.size());
    f = ReadFile(again_path);
    ReadScoreStream(f);
    CloseFile(f);
    if (ScoreFileText() != once) __builtin_trap();
    return 0;
}
