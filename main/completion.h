// Reads the completion file into the list of completed dates.
#pragma once

#include <string>

// Appends every whole 6-byte record of `path` to `complete`; a trailing
// partial record is dropped and an unreadable file gives nothing, each
// with a debug line. Returns the number of records read.
int ReadCompletionFile(const std::string& path = "complete.dat");
