#include "game/complete.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "framework/log.h"
#include "framework/storedfile.h"
#include "game/state.h"
#include "platform/platform.h"
#include "world/records.h"

const char* const CompleteFile = "complete.dat";
StoredFile CompletionStore{CompleteFile};

namespace {

// The completed dates as one number each, for the calendar's question per
// cell, and the list change it was made from.
struct DateKey {
    int d, m, y;
    bool operator==(const DateKey&) const = default;
};
struct DateHash {
    size_t operator()(const DateKey& k) const {
        return std::hash<uint64_t>{}((uint64_t(uint32_t(k.y)) << 32) ^ (uint64_t(uint32_t(k.m)) << 8) ^
                                     uint32_t(k.d));
    }
};
struct DateSet {
    std::unordered_set<DateKey, DateHash> dates;
    unsigned long long listChanges = ~0ull;
};
DateSet g_done;

// Brings the set up to the list when something else changed the list.
void SyncDates() {
    if (g_done.listChanges == complete.Changes()) return;
    g_done.dates.clear();
    complete.ForEach([](const std::shared_ptr<lete>& r) { g_done.dates.insert({r->day, r->month, r->year}); });
    g_done.listChanges = complete.Changes();
}

// Appends one record and keeps the set in step without a rebuild.
void AddRecord(const lete& r) {
    const bool inStep = g_done.listChanges == complete.Changes();
    comp = std::make_shared<lete>(r);
    ListAddLast(complete, comp);
    if (!inStep) return;
    g_done.dates.insert({r.day, r.month, r.year});
    g_done.listChanges = complete.Changes();
}

}  // namespace

bool DateCompleted(int d, int m, int y) {
    SyncDates();
    return g_done.dates.count({d, m, y}) != 0;
}

namespace {

constexpr int kRecordBytes = 6;  // day byte, month byte, year (int32 LE)

enum class Outcome { Read, Failed, Stopped };

// The whole records of a stream of `size` bytes, into `read`.
Outcome ReadRecords(int stream, int size, std::vector<lete>& read) {
    // Only whole records count: a write cut short leaves a partial record
    // at the end, which is dropped rather than read past the file's end.
    const int whole = size / kRecordBytes;
    read.reserve(static_cast<size_t>(whole));
    for (int i = 0; i < whole; ++i) {
        if ((i & 4095) == 4095 && StopReading()) return Outcome::Stopped;
        if (Eof(stream)) return Outcome::Failed;  // the file shrank while it was read
        lete r;
        r.day = ReadByte(stream);
        r.month = ReadByte(stream);
        r.year = ReadInt(stream);
        if (StreamError(stream)) return Outcome::Failed;
        read.push_back(r);
    }
    return Outcome::Read;
}

}  // namespace

int ReadCompleteStream(int stream, int size) {
    std::vector<lete> read;
    if (ReadRecords(stream, size, read) != Outcome::Read) return -1;
    for (const lete& r : read) AddRecord(r);
    return static_cast<int>(read.size());
}

int LoadComplete(const std::string& path) {
    const int type = FileType(path);
    const bool ours = path == CompletionStore.path;
    auto note = [&](FileRead how) {
        if (ours) NoteRead(CompletionStore, how, how == FileRead::Unreadable ? CompleteBytes() : std::string());
    };
    if (type == 0) {
        note(FileRead::Absent);
        return 0;  // no completed date yet
    }
    if (type != 1) {
        Debug("\tCompletion file " + path + " is not a file; no completed dates");
        note(FileRead::Unreadable);
        return 0;
    }
    const int size = FileSize(path);
    const int stream = size >= 0 ? ReadFile(path) : 0;
    if (stream == 0) {
        Debug("\tCompletion file " + path + " cannot be read; no completed dates; it is not written over");
        note(FileRead::Unreadable);
        return 0;
    }
    std::vector<lete> read;
    const Outcome outcome = ReadRecords(stream, size, read);
    CloseFile(stream);
    if (outcome != Outcome::Read) {
        Debug("\tCompletion file " + path + (outcome == Outcome::Failed ? " cannot be read" : " was not read to its end") +
              "; no completed dates; it is not written over");
        note(outcome == Outcome::Failed ? FileRead::Unreadable : FileRead::NotRead);
        return 0;
    }
    if (size % kRecordBytes != 0) {
        Debug("\tCompletion file " + path + " ends in a partial record of " + Str(size % kRecordBytes) +
              " bytes; it was dropped");
    }
    for (const lete& r : read) AddRecord(r);
    // A partial record is all a later save drops: nothing of worth is lost.
    note(FileRead::Whole);
    return static_cast<int>(read.size());
}

void RecordCompletion() {
    lete r;
    r.day = MyD;
    r.month = MyM;
    r.year = MyY;
    AddRecord(r);
}

std::string CompleteBytes() {
    std::string bytes;
    complete.ForEach([&](const std::shared_ptr<lete>& r) {
        const uint32_t year = static_cast<uint32_t>(r->year);
        bytes += static_cast<char>(r->day & 0xFF);
        bytes += static_cast<char>(r->month & 0xFF);
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((year >> shift) & 0xFF);
    });
    return bytes;
}

int SaveComplete() { return GuardedSave(CompletionStore, CompleteBytes); }
