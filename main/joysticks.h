// Takes stock of the attached joysticks once, at start-up.
#pragma once

// Fills StickCount (at most 4) and, per joystick, its name, button mask,
// axis rest positions, enabled flag and centred-hat flag.
void SampleJoysticks();
