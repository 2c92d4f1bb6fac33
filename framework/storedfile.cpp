/*
 * Saves stored files according to how their last read ended. NoteRead records that outcome in the
 * StoredFile, and GuardedSave later uses it to choose between writing, leaving the file alone and
 * setting the old one aside through KeepAside. A read has to be noted before the first save,
 * because a file that exists is otherwise left untouched. Save errors pass through Failed into one
 * shared count. StopReading stands apart and serves long read loops.
 */
#include "framework/storedfile.h"

#include <functional>

#include "framework/comments.h"
#include "framework/log.h"
#include "framework/textutil.h"
#include "platform/platform.h"

namespace {

int g_failures = 0;

// Highest number tried for a kept copy before giving up.
constexpr int kMaxCopies = 99;

// Keeps the file under the first free name of "<path><suffix>", then
// "<path><suffix>2" and on; the name used, or "" when none could be made.
std::string KeepAside(const std::string& path, const std::string& suffix, bool move) {
    for (int n = 1; n <= kMaxCopies; ++n) {
        const std::string aside = path + suffix + (n > 1 ? Str(n) : std::string());
        // Only a taken name leads to the next number: with "a.damaged" present, "a.damaged2" is
        // tried. A failed rename or copy ends the search at once.
        if (FileType(aside) != 0) continue;
        const int ok = move ? RenameFile(path, aside) : KeepCopy(path, aside);
        return ok ? aside : std::string();
    }
    return std::string();
}

int Failed(const std::string& path, const std::string& why) {
    ++g_failures;
    Debug("\tCould not write " + path);
    Debug("\t\t" + why + "; the previous file is kept");
    AddComment("Could not save " + path, 1);
    return 0;
}

}  // namespace

size_t Fingerprint(const std::string& bytes) { return std::hash<std::string>{}(bytes); }

void NoteRead(StoredFile& file, FileRead read, const std::string& content) {
    file.read = read;
    file.contentAtRead = read == FileRead::Unreadable ? Fingerprint(content) : 0;
}

int GuardedSave(StoredFile& file, const std::function<std::string()>& make) {
    if (file.read == FileRead::NotRead && FileType(file.path) == 1) {
        Debug("\t" + file.path + " was not read to its end; it is kept as it is");
        return 1;
    }
    const std::string bytes = make();
    if (file.read == FileRead::Unreadable && FileType(file.path) == 1) {
        // Equal fingerprints mean nothing has changed since the read, so writing now would replace
        // unread contents with a partial result.
        if (Fingerprint(bytes) == file.contentAtRead) {
            Debug("\t" + file.path + " could not be read; it is kept as it is");
            return 1;
        }
        const std::string aside = KeepAside(file.path, ".unreadable", true);
        // Returning here leaves file.read as Unreadable, so the next save tries the move again
        // before it writes.
        if (aside.empty()) return Failed(file.path, "the unreadable file could not be moved aside");
        Debug("\t" + file.path + " could not be read; it was moved to " + aside);
    } else if (file.read == FileRead::Damaged && FileType(file.path) == 1) {
        const std::string copy = KeepAside(file.path, ".damaged", false);
        if (copy.empty()) return Failed(file.path, "no copy of the damaged file could be kept");
        Debug("\t" + file.path + " had parts that could not be read; the original is kept as " + copy);
    }
    // Whatever was kept aside stays there: later saves just write.
    file.read = FileRead::Whole;
    if (!WriteFileAtomic(file.path, bytes)) return Failed(file.path, "writing failed");
    return 1;
}

int SaveFailures() { return g_failures; }

void ClearSaveFailures() { g_failures = 0; }

bool StopReading() {
    static int lastPoll = 0;
    const int now = MilliSecs();
    // A clock that has gone backwards also polls, since otherwise no events would be taken in
    // until it caught up with lastPoll.
    if (now - lastPoll >= 50 || now < lastPoll) {
        lastPoll = now;
        PollSystem();
    }
    return TerminateRequested() != 0;
}
