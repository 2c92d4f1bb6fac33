// Any bytes as "Setup.ini": reading them never crashes, and what the writer
// then makes is a file that reads back to itself.
#include "framework/settings.h"
#include "fuzz_input.h"

namespace {

std::string ReadAndWrite(const char* name, const std::string& bytes) {
    SetDefaults();
    ReadIni(FuzzFile(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return IniText();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The file keeps only bound controls, so a default control that the
    // input unbinds comes back from the defaults once: compare from there.
    std::string once = ReadAndWrite("Setup.ini", std::string(reinterpret_cast<const char*>(data), size));
    std::string twice = ReadAndWrite("again.ini", once);
    if (ReadAndWrite("third.ini", twice) != twice) __builtin_trap();
    return 0;
}
