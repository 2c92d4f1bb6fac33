// The choice of the audio driver at start-up.
#pragma once

#include <string>
#include <vector>

// The entry the choosing pass picks: the last FREE*/DIRECT* name, else the
// first OPENAL* name, else `current` (letter case ignored). With `named`
// set (the settings file named a driver) `current` stands.
int ChooseAudioEntry(const std::vector<std::string>& drivers, bool named, int current);

// Chooses Options[OptAudioDriver] from AuxDrivers and the settings file's flag, then
// starts that driver; writes "Setting Audio Driver" / "Set Audio Driver".
void ChooseAndSetAudioDriver();
