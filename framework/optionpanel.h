// The options panel: slides down over any screen while OptionScreen is 1
// (Tab in the frame routine), with the display settings, "Apply", the control
// bindings of every player, the audio driver, the volumes and the joysticks.
// Its state (optin, OptionScreen, mh1, mh2) lives in framework/frame.h.
#pragma once

// One run per frame, called by the frame routine; returns 0.
int Option();
// A volume as the panel keeps it: below 6 becomes 0, above 94 becomes 100.
int SnapVolume(int v);
// The quality label of a display height on the panel.
const char* QualityLabel(int height);
