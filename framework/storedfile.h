// The player's stored files (settings, scores, completions) are saved only
// in ways that lose nothing the last read could not take in: a file that
// could not be read is not written over, a damaged one is kept beside the
// new one once. Failed saves reach the debug log and the comment feed.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// How the last read of a stored file ended.
enum class FileRead {
    NotRead,     // not read yet, or not to its end for a terminate request: a file there is kept
    Absent,      // no file: nothing to keep
    Whole,       // every byte read and understood
    Damaged,     // read to its end, but some of it could not be understood
    Unreadable,  // present, but the read failed or was stopped part-way
};

struct StoredFile {
    std::string path;            // as the saves name it (relative to the working folder)
    FileRead read = FileRead::NotRead;
    size_t contentAtRead = 0;    // fingerprint of the contents the read made
};

// Notes how a read of `file` ended; `content` is what a save right after it
// would write (only needed for an unreadable file, to see later changes).
void NoteRead(StoredFile& file, FileRead read, const std::string& content = std::string());

// Saves what `bytes` makes as `file` atomically (made only when it is to be
// written or compared), guarding what the last read left:
// - not read: a file there stays as it is (a debug line, counts as saved);
// - unreadable: while `bytes` is what the read made, the file stays as it
//   is (a debug line, counts as saved); else it is first moved aside to
//   "<path>.unreadable" (the first free of .unreadable, .unreadable2, ...);
// - damaged: before the first save the original is kept beside it as
//   "<path>.damaged" (likewise numbered).
// A failed save posts a comment and a debug line. 1 when saved or kept.
int GuardedSave(StoredFile& file, const std::function<std::string()>& bytes);

// Saves that failed during this run; the exit status is 1 when any did.
int SaveFailures();
// Starts the count afresh (a test's fresh run).
void ClearSaveFailures();

// For the loops of long reads: takes in the system's events at most every
// 50 ms and is true once a terminate request came, so a start-up reading a
// huge file still answers it at once. The read then counts as not made.
bool StopReading();

// Fingerprint of a file's contents.
size_t Fingerprint(const std::string& bytes);
