// Screenshots and the exit sequence with its closing screen.
#pragma once

#include <string>

// `SFW` ("safe for file names"): removes # ' , ` . \ / : | * ? and the
// double quote from a text; the screenshot names pass through it.
std::string SFW(const std::string& text);
// The screenshot file name for a date text ("DD Mon YYYY") and time text
// ("HH:MM:SS"); `serial` above 1 marks a later shot within the same second.
std::string ScreenshotName(const std::string& date, const std::string& time, int serial = 1);
// Grabs the back buffer and writes it as PNG into the data folder (the
// parent of the working week folder); posts a comment with the outcome.
int SaveScreenshot();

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
