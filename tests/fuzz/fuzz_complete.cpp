// Any bytes as "complete.dat": reading them never crashes and keeps exactly
// the whole 6-byte records.
#include "fuzz_input.h"
#include "game/complete.h"
#include "world/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ClearList(complete);
    int n = LoadComplete(FuzzFile("complete.dat", data, size));
    if (n != int(size / 6) || complete.Count() != size / 6) __builtin_trap();
    return 0;
}
