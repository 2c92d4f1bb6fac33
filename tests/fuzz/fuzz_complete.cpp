// Any bytes as "complete.dat": reading them never crashes, keeps exactly the
// whole 6-byte records, answers the calendar's question for each of them and
// writes back the bytes of those records.
#include "fuzz_input.h"
#include "game/complete.h"
#include "world/lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ClearList(complete);
    const std::string bytes = FuzzBytes(data, size);
    int n = -1;
    ReadFrom(bytes, [&](int stream) { n = ReadCompleteStream(stream, static_cast<int>(bytes.size())); });
    if (n != int(size / 6) || complete.Count() != size / 6) __builtin_trap();
    if (CompleteBytes() != bytes.substr(0, size / 6 * 6)) __builtin_trap();
    complete.ForEach([](const std::shared_ptr<lete>& r) {
        if (!DateCompleted(r->day, r->month, r->year)) __builtin_trap();
    });
    return 0;
}
