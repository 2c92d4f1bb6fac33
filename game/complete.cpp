#include "game/complete.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "framework/log.h"
#include "framework/storedfile.h"
#include "game/state.h"
#include "platform/platform.h"
#include "world/lists.h"

const char* const CompleteFile = "complete.dat";
const int KeptCompletions = 1 << 18;
StoredFile CompletionStore{CompleteFile};

namespace {

// The completed dates as one number each, for the calendar's question per
// cell, and the list change it was made from.
struct DateKey {
    int d, m, y;
    bool operator==(const DateKey&) const = default;
};
struct DateHash {
    // The fields mixed through every bit (the standard hash of an integer
    // is the integer itself, which clusters the dates of a damaged file).
    size_t operator()(const DateKey& k) const {
        uint64_t x = (uint64_t(uint32_t(k.y)) << 32) ^ (uint64_t(uint32_t(k.m)) << 16) ^ uint32_t(k.d);
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBull;
        return static_cast<size_t>(x ^ (x >> 31));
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
constexpr int kChunkRecords = 4096;  // records read at once, between the polls of StopReading

enum class Outcome { Read, Failed, Stopped };

lete RecordAt(const char* b) {
    lete r;
    r.day = static_cast<unsigned char>(b[0]);
    r.month = static_cast<unsigned char>(b[1]);
    r.year = static_cast<int>(static_cast<uint32_t>(static_cast<unsigned char>(b[2])) |
                              static_cast<uint32_t>(static_cast<unsigned char>(b[3])) << 8 |
                              static_cast<uint32_t>(static_cast<unsigned char>(b[4])) << 16 |
                              static_cast<uint32_t>(static_cast<unsigned char>(b[5])) << 24);
    return r;
}

bool SameDate(const lete& a, const lete& b) { return a.day == b.day && a.month == b.month && a.year == b.year; }

// The records a read keeps: every one up to KeptCompletions, then only the
// calendar dates not held yet, so that a huge damaged file costs memory by
// its distinct dates, not by its size.
struct Keeper {
    std::vector<lete> read;
    std::unordered_set<DateKey, DateHash> held;  // the dates of `read`, once the limit is reached
    bool thinned = false;

    void Take(const lete& r) {
        if (read.size() < static_cast<size_t>(KeptCompletions)) {
            read.push_back(r);
            return;
        }
        if (held.empty()) {
            held.reserve(read.size() * 2);
            for (const lete& k : read) held.insert({k.day, k.month, k.year});
        }
        const bool calendarDate = r.day >= 1 && r.day <= 31 && r.month >= 1 && r.month <= 12;
        if (calendarDate && !SameDate(r, read.back()) && !DateCompleted(r.day, r.month, r.year) &&
            held.insert({r.day, r.month, r.year}).second) {
            read.push_back(r);
            return;
        }
        thinned = true;
    }
};

// The whole records of a stream of `size` bytes, into `keep`.
Outcome ReadRecords(int stream, int size, Keeper& keep) {
    // Only whole records count: a write cut short leaves a partial record
    // at the end, which is dropped rather than read past the file's end.
    int left = size / kRecordBytes;
    keep.read.reserve(static_cast<size_t>(std::min(left, KeptCompletions)));
    for (bool first = true; left > 0; first = false) {
        if (!first && StopReading()) return Outcome::Stopped;
        const int n = std::min(left, kChunkRecords);
        const std::string chunk = ReadString(stream, n * kRecordBytes);
        // Short: a read error, or the file shrank while it was read.
        if (StreamError(stream) || chunk.size() != static_cast<size_t>(n * kRecordBytes)) return Outcome::Failed;
        for (int i = 0; i < n; ++i) keep.Take(RecordAt(chunk.data() + i * kRecordBytes));
        left -= n;
    }
    return Outcome::Read;
}

// Appends the records a read kept, in their order.
void AddRecords(Keeper& keep) {
    if (g_done.listChanges != complete.Changes() || !g_done.dates.empty() || keep.held.empty()) {
        if (g_done.listChanges == complete.Changes()) g_done.dates.reserve(g_done.dates.size() + keep.read.size());
        for (const lete& r : keep.read) AddRecord(r);
        return;
    }
    // Into an empty list the dates the read gathered are the calendar's set.
    g_done.dates.swap(keep.held);
    for (const lete& r : keep.read) {
        comp = std::make_shared<lete>(r);
        ListAddLast(complete, comp);
    }
    g_done.listChanges = complete.Changes();
}

}  // namespace

int ReadCompleteStream(int stream, int size) {
    Keeper keep;
    if (ReadRecords(stream, size, keep) != Outcome::Read) return -1;
    AddRecords(keep);
    return static_cast<int>(keep.read.size());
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
    Keeper keep;
    const Outcome outcome = ReadRecords(stream, size, keep);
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
    AddRecords(keep);
    if (keep.thinned) {
        // No game writes such a file: what was left out stays in the copy
        // of the original that the first save keeps beside it.
        Debug("\tCompletion file " + path + " holds " + Str(size / kRecordBytes) + " records; past the first " +
              Str(KeptCompletions) + " only each further date once is kept");
        note(FileRead::Damaged);
        return static_cast<int>(keep.read.size());
    }
    // A partial record is all a later save drops: nothing of worth is lost.
    note(FileRead::Whole);
    return static_cast<int>(keep.read.size());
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
