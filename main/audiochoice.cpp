/*
 * Picks an entry of the driver list by the start of its name, stores its index in the options and
 * starts that driver.
 */
#include "main/audiochoice.h"

#include "framework/appstate.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "platform/platform.h"

int ChooseAudioEntry(const std::vector<std::string>& drivers, bool named, int current) {
    if (named) return current;
    bool taken = false;
    const int n = static_cast<int>(drivers.size());
    for (int i = 0; i < n; ++i) {
        const std::string& name = drivers[i];
        // OpenAL counts only while nothing is taken, whereas the two tests below always overwrite.
        // For OpenAL, FreeAudio, DirectSound the index goes 0, 1, 2 and ends at 2.
        if (Upper(Left(name, 6)) == "OPENAL" && !taken) {
            current = i;
            taken = true;
        }
        if (Upper(Left(name, 4)) == "FREE") {
            current = i;
            taken = true;
        }
        if (Upper(Left(name, 6)) == "DIRECT") {
            current = i;
            taken = true;
        }
    }
    return current;
}

void ChooseAndSetAudioDriver() {
    Options[OptAudioDriver] =
        ChooseAudioEntry(AuxDrivers, DriverGiven != 0, Options[OptAudioDriver]);
    // The flag protects a named driver for one call; unless it is set again, the next call chooses
    // afresh.
    DriverGiven = 0;
    Debug("Setting Audio Driver");
    // A damaged table cannot index past the list: the name is then "".
    const std::string name = ChosenAudioDriver();
    if (!name.empty() && AudioDriverExists(name)) {
        // An OpenAL driver is set only once OpenAL has been enabled.
        if (Upper(Left(name, 6)) != "OPENAL") {
            SetAudioDriver(name);
        } else if (EnableOpenALAudio()) {
            SetAudioDriver(name);
        }
    }
    Debug("Set Audio Driver");
}
