// The completion file "complete.dat" (week folder): 6-byte records, day
// byte, month byte, year as a signed 32-bit little-endian integer, in the
// order of the list `complete` (world/records.h). Duplicates are kept.
#pragma once

#include <string>

// The file's name.
extern const char* const CompleteFile;

// Appends every whole 6-byte record of the file to `complete` and returns
// their number. A missing file leaves the list as it is; a trailing partial
// record (1..5 bytes) is dropped with a debug line; a file that cannot be
// read (a folder, a read error) adds nothing and logs a line.
int LoadComplete(const std::string& path = CompleteFile);

// Appends the date chosen on the title screen (MyD, MyM, MyY).
void RecordCompletion();

// Rewrites the file from `complete`, atomically (temporary file renamed over
// the old one); the old file stays when writing fails. 1 on success.
int SaveComplete();

// The bytes SaveComplete writes for the current list.
std::string CompleteBytes();
