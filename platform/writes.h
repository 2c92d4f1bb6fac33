// Opening the files the program writes. A name in the data folder may hold
// a planted symbolic link, a FIFO or a device: no write goes through a link,
// no open waits for a reader, and only regular files are written. The
// generators of the data folder compile this file on its own, so it needs
// nothing else of the platform.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Opens `path` for writing: never through a symbolic link at its name,
// never blocking (a FIFO or device at the name fails at once) and only when
// what was opened is a regular file. `fresh` creates a new file and fails
// when anything is at the name (for temporaries); else a missing file is
// created and an existing one with no second name is emptied. New files get
// `mode` (less the umask). A descriptor, or -1 with errno set.
int OpenForWriting(const std::string& path, bool fresh, unsigned mode = 0666);

// OpenForWriting(path, false) as a stdio stream ("wb"); nullptr on failure.
std::FILE* OpenStreamForWriting(const std::string& path);

// The one temporary name ReplaceFile uses for `path`.
std::string TempFileName(const std::string& path);

// Writes `path` through its temporary: `write` fills the descriptor; when
// it and the sync succeed the temporary is renamed over `path`, with the
// permissions of the file it replaces, and the folder is synced when `sync`.
// A `path` that exists as anything but a regular file (a link, a folder, a
// device) is left alone and the write fails. A stale temporary that is a
// file or a link is removed first (never followed); only the temporary made
// here is removed on failure. 1 on success.
int ReplaceFile(const std::string& path, const std::function<bool(int fd)>& write, bool sync = true);

// Syncs the folder of `path` so that a rename or link there survives a
// power cut; 1 on success.
int SyncFolderOf(const std::string& path);

// Writes all of `size` bytes to `fd`, retrying short writes; false on error.
bool WriteAll(int fd, const char* data, size_t size);

// 1 when `path` names a regular file or a symbolic link (not followed).
int IsFileOrLink(const std::string& path);

// Holds an exclusive lock on the file `path` (created when missing, never
// written) for the rest of the process; the system drops it when the
// process ends, however it ends. 1 locked, 0 when another process holds it,
// -1 when the file cannot be opened (a read-only folder).
int HoldLock(const std::string& path);
