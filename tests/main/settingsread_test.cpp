// The settings file as the start-up reads it over the defaults.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/log.h"
#include "framework/settings.h"

namespace {

struct Change { int index; int value; };  // index < 100: Options, else KeyV[index - 100]

// One line of the file with the complete effect it may have; an empty change list means that the
// line must leave both tables alone.
struct LineCase {
    const char* line;
    std::vector<Change> changes;  // everything else keeps its default
    int driverGiven;
};

TEST(SettingsRead, LinesOverTheDefaults) {
    // Numbers lose their sign ("Height=-768" gives 768, "Key=-3,40" sets slot 3) and may be
    // followed by a comment, while an engine name followed by one is not recognised. A missing
    // value counts as 0, and "Key=100,40" changes nothing although KeyV has a slot 100.
    const LineCase cases[] = {
        {"Fullscreen = True", {{1, 1}}, 0},
        {"fullscreen=on", {{1, 1}}, 0},
        {"FULLSCREEN = On", {{1, 1}}, 0},
        {"Fullscreen = yes", {}, 0},
        {"Fullscreen = 1", {}, 0},
        {"GFXEngine = dx7", {{3, 2}}, 0},
        {"GFX Engine = DX9", {{3, 1}}, 0},
        {"GFX Engine = DX9 ; comment", {}, 0},
        {"GFX Engine = OpenGL", {}, 0},
        {"Width=640 ; small", {{5, 640}}, 0},
        {"Height=-768", {{6, 768}}, 0},
        {"Master =", {{11, 0}}, 0},
        {"Sound = 250", {{12, 250}}, 0},
        {"Music = 7", {{13, 7}}, 0},
        {"ESS=0", {{7, 1}}, 0},
        {"ESS", {{7, 1}}, 0},
        {"Width", {{5, 0}}, 0},
        {"Key=100,40", {}, 0},
        {"Key=-3,40", {{103, 40}}, 0},
        {"Key=12", {{112, 0}}, 0},
        {"Key=0,87", {{100, 87}}, 0},
        {"Key = 25 , 300", {{125, 300}}, 0},
        {"AudioDriver = freeaudio", {}, 1},
        {"AudioDriver = Null", {{14, 2}}, 1},
        {"[Graphics]", {}, 0},
        {"; AudioDriver = Null", {}, 0},
        {"", {}, 0},
        {"Nonsense = 5", {}, 0},
    };
    for (const auto& c : cases) {
        SetDefaults();
        // "Null" stands at index 2 of this list, which is the value its case expects in
        // Options[14]; reordering the names changes that case.
        AuxDrivers = {"FreeAudio", "FreeAudio CoreAudio", "Null"};
        DriverGiven = 0;
        int options[100], keys[101];
        // The expected tables are copied after SetDefaults and before ReadIniLine, so they hold
        // pure defaults until the case's changes are laid over them.
        std::copy(std::begin(Options), std::end(Options), options);
        std::copy(std::begin(KeyV), std::end(KeyV), keys);
        for (const auto& ch : c.changes) {
            if (ch.index < 100) options[ch.index] = ch.value;
            else keys[ch.index - 100] = ch.value;
        }
        ReadIniLine(c.line);
        // Every slot is compared, not just the changed ones, so a line that also writes to a
        // neighbouring slot fails.
        for (int i = 0; i < 100; ++i) EXPECT_EQ(Options[i], options[i]) << "'" << c.line << "' Options[" << i << "]";
        for (int i = 0; i < 101; ++i) EXPECT_EQ(KeyV[i], keys[i]) << "'" << c.line << "' KeyV[" << i << "]";
        EXPECT_EQ(DriverGiven, c.driverGiven) << c.line;
    }
}

}  // namespace
