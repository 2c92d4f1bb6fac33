// Any bytes as "Setup.ini": reading them never crashes, and the settings
// written afterwards are a file the reader takes back unchanged.
#include "framework/settings.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetDefaults();
    ReadIni(FuzzFile("Setup.ini", data, size));
    std::string text = IniText();
    SetDefaults();
    ReadIni(FuzzFile("again.ini", reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    if (IniText() != text) __builtin_trap();
    return 0;
}
