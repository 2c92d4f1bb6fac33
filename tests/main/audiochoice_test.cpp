// The audio driver the start-up picks, for each driver list and settings line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/settings.h"
#include "main/audiochoice.h"

namespace {

using List = std::vector<std::string>;
// The expected numbers in both tests are positions in these lists. Here 2 is "FreeAudio CoreAudio"
// and 3 is "Null"; without OpenAL in front, the same drivers sit at 1 and 2.
const List kWithOpenAL = {"OpenAL", "FreeAudio", "FreeAudio CoreAudio", "Null"};
const List kNoOpenAL = {"FreeAudio", "FreeAudio CoreAudio", "Null"};

// `before` is the index held ahead of the pass. It is the result only when `named` is true;
// otherwise the list decides.
struct PassCase {
    const char* what;
    List drivers;
    bool named;
    int before;
    int chosen;
};

TEST(AudioChoice, ChoosingPass) {
    const PassCase cases[] = {
        {"with OpenAL: the last FREE entry", kWithOpenAL, false, 0, 2},
        {"without OpenAL: the same driver", kNoOpenAL, false, 0, 1},
        {"settings named a driver: index kept", kWithOpenAL, true, 0, 0},
        {"settings named Null", kWithOpenAL, true, 3, 3},
        {"no known prefix: entry 0", {"Alpha", "Beta", "Null"}, false, 0, 0},
        {"OPENAL after FREE stays FREE", {"Null", "FreeAudio", "OpenAL"}, false, 0, 1},
        {"two OPENAL names: the first", {"Null", "OpenAL Default", "OpenAL"}, false, 0, 1},
        {"DIRECT replaces earlier", {"FreeAudio", "DirectSound", "Null"}, false, 0, 1},
        {"case ignored", {"Null", "openal x", "freeaudio"}, false, 0, 2},
        {"short names never match", {"Fre", "Null", "OpenA"}, false, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseAudioEntry(c.drivers, c.named, c.before), c.chosen) << c.what;
    }
}

struct LineCase {
    const char* line;  // "" for no settings file
    List drivers;
    int expectIndex;
};

TEST(AudioChoice, SettingsLineThenChoice) {
    const LineCase cases[] = {
        {"", kWithOpenAL, 2},
        {"", kNoOpenAL, 1},
        {"AudioDriver = Null", kWithOpenAL, 3},
        {"AudioDriver = FreeAudio", kWithOpenAL, 1},
        // Not in the list (registered only later): the flag is set, 0 stays.
        {"AudioDriver = OpenAL Default", kWithOpenAL, 0},
        // The name is compared with its case.
        {"AudioDriver = freeaudio", kNoOpenAL, 0},
    };
    // The order matters: the driver list must be in place before the line is read, since a name
    // becomes an index by being found in it, and a flag left set by an earlier case would suppress
    // the choice.
    for (const auto& c : cases) {
        SetDefaults();
        AuxDrivers = c.drivers;
        DriverGiven = 0;
        if (*c.line) ReadIniLine(c.line);
        // The flag tells a named driver from an untouched default, as both can leave index 0. With
        // kWithOpenAL, "OpenAL Default" stays at 0, while no line at all gives 2.
        Options[OptAudioDriver] = ChooseAudioEntry(AuxDrivers, DriverGiven != 0, Options[OptAudioDriver]);
        EXPECT_EQ(Options[OptAudioDriver], c.expectIndex) << "'" << c.line << "'";
    }
}

}  // namespace
