// The completion file "complete.dat" (week folder): 6-byte records, day
// byte, month byte, year as a signed 32-bit little-endian integer, in the
// order of the list `complete` (world/lists.h). Duplicates are kept.
#pragma once

#include <string>

#include "framework/storedfile.h"

// The file's name.
extern const char* const CompleteFile;
// Records a read keeps as they are (far more than games anyone plays);
// past them a read keeps only each further calendar date (day 1..31,
// month 1..12) not held yet, and the read counts as damaged.
extern const int KeptCompletions;
// The file and how its last read (by that name) ended.
extern StoredFile CompletionStore;

// Appends every whole 6-byte record of the file to `complete` and returns
// their number. A missing file leaves the list as it is; a trailing partial
// record (1..5 bytes) is dropped with a debug line; past KeptCompletions
// records the read is thinned (a debug line, the original is kept beside
// the first save as a damaged file); a file that cannot be
// read (a folder, a read error, a terminate request part-way) adds nothing,
// logs a line and is not written over while the list is what the read made.
int LoadComplete(const std::string& path = CompleteFile);

// The reading of LoadComplete over an open stream of `size` bytes: appends
// the whole records and returns their number, -1 (nothing added) when the
// read failed or was stopped.
int ReadCompleteStream(int stream, int size);

// True when `complete` holds day d of month m, year y; constant time (a set
// kept in step with the list).
bool DateCompleted(int d, int m, int y);

// Appends the date chosen on the title screen (MyD, MyM, MyY).
void RecordCompletion();

// Rewrites the file from `complete`, atomically (temporary file renamed over
// the old one); the old file stays when writing fails, and an unreadable one
// is moved aside first. 1 on success.
int SaveComplete();

// The bytes SaveComplete writes for the current list.
std::string CompleteBytes();
