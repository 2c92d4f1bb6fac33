// Any bytes as "Setup.ini": reading them never crashes, and what the writer
// then makes is a file that reads back to itself.
#include "framework/settings.h"
#include "fuzz_input.h"

namespace {

std::string ReadAndWrite(const std::string& bytes) {
    SetDefaults();
    ReadFrom(bytes, [](int stream) { ReadIniStream(stream); });
    return IniText();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The file keeps only bound controls, so a default control that the
    // input unbinds comes back from the defaults once: compare from there.
    std::string once = ReadAndWrite(FuzzBytes(data, size));
    std::string twice = ReadAndWrite(once);
    if (ReadAndWrite(twice) != twice) __builtin_trap();
    return 0;
}
