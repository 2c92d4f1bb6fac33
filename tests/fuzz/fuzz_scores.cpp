// Any bytes as "scores.dat": reading them never crashes, and what was read
// survives a write and a second read unchanged; a file the writer made reads
// as undamaged.
#include "fuzz_input.h"
#include "scores/scoretable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadFrom(FuzzBytes(data, size), [](int stream) { ReadScoreStream(stream); });
    const std::string once = ScoreFileText();
    ScoreRead how;
    ReadFrom(once, [&](int stream) { ReadScoreStream(stream, &how); });
    if (ScoreFileText() != once || how.unreadLines != 0 || how.failed) __builtin_trap();
    return 0;
}
