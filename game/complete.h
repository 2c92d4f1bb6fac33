// The completion file "complete.dat" (week folder): 6-byte records, day
// byte, month byte, year as a signed 32-bit little-endian integer, in the
// order of the list `complete` (world/records.h). Duplicates are kept.
#pragma once

#include <string>

// Reads the file into `complete` (appended). A missing file leaves the list
// as it is; a trailing partial record (1..5 bytes) is dropped with a debug
// log line.
void LoadComplete();

// Appends the date chosen on the title screen (MyD, MyM, MyY).
void RecordCompletion();

// Rewrites the file from `complete`, atomically (temporary file renamed over
// the old one); the old file stays when writing fails. 1 on success.
int SaveComplete();

// The bytes SaveComplete writes for the current list.
std::string CompleteBytes();

// The file's name.
extern const char* const CompleteFile;
