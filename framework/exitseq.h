// The exit sequence with its closing screen.
#pragma once

#include <string>

// Ends the process; Finish calls it with status 0, or 1 when the settings
// or scores could not be saved. Tests replace it with a
// function that throws so that the call stack unwinds. It must not return.
extern void (*ExitProcess)(int status);
// Draws the closing screen into the open 640 x 480 window (not flipped);
// it loads the two logos from the Common folder beside the working folder.
void DrawClosingScreen();
// Saves the settings and scores, closes the display, shows the closing screen
// until a new input arrives, closes the log and ends the process.
[[noreturn]] void Finish();

// True while F4 and an Alt key are held: the frame routine and the closing
// screen end on it.
bool AltF4Held();
