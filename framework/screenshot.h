// F11's screenshot: its file name and the shot itself.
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
