// The debug log "Debug.txt" in the data folder.
#pragma once

#include <string>

// Stream handle of the log; 0 while no log is open.
extern int DebugFile;

// Creates (or empties) "Debug.txt" in the working folder and keeps its
// stream in DebugFile. Returns the handle (0 when it cannot be created).
int OpenDebugLog(const std::string& path = "Debug.txt");
// Closes the log; later Debug calls do nothing.
void CloseDebugLog();
// Appends one line (CR LF); does nothing when no log is open. Returns 0.
int Debug(const std::string& text);
