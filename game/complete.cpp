#include "game/complete.h"

#include <memory>
#include <vector>

#include "framework/log.h"
#include "game/state.h"
#include "platform/platform.h"
#include "world/records.h"

const char* const CompleteFile = "complete.dat";

int LoadComplete(const std::string& path) {
    constexpr int kRecordBytes = 6;  // day byte, month byte, year (int32 LE)
    const int type = FileType(path);
    if (type == 0) return 0;  // no completed date yet
    if (type != 1) {
        Debug("\tCompletion file " + path + " is not a file; no completed dates");
        return 0;
    }
    const int size = FileSize(path);
    const int stream = size >= 0 ? ReadFile(path) : 0;
    if (stream == 0) {
        Debug("\tCompletion file " + path + " cannot be read; no completed dates");
        return 0;
    }
    // Only whole records count: a write cut short leaves a partial record
    // at the end, which is dropped rather than read past the file's end.
    const int whole = size / kRecordBytes;
    std::vector<lete> read;
    read.reserve(static_cast<size_t>(whole));
    bool failed = false;
    for (int i = 0; i < whole; ++i) {
        if (Eof(stream)) {
            failed = true;  // the file shrank while it was read
            break;
        }
        lete r;
        r.day = ReadByte(stream);
        r.month = ReadByte(stream);
        r.year = ReadInt(stream);
        if (StreamError(stream)) {
            failed = true;
            break;
        }
        read.push_back(r);
    }
    CloseFile(stream);
    if (failed) {
        Debug("\tCompletion file " + path + " cannot be read; no completed dates");
        return 0;
    }
    if (size % kRecordBytes != 0) {
        Debug("\tCompletion file " + path + " ends in a partial record of " + Str(size % kRecordBytes) +
              " bytes; it was dropped");
    }
    for (const lete& r : read) {
        comp = std::make_shared<lete>(r);
        ListAddLast(complete, comp);
    }
    return static_cast<int>(read.size());
}

void RecordCompletion() {
    comp = std::make_shared<lete>();
    comp->day = MyD;
    comp->month = MyM;
    comp->year = MyY;
    ListAddLast(complete, comp);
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

int SaveComplete() {
    if (WriteFileAtomic(CompleteFile, CompleteBytes()) == 1) return 1;
    Debug("\tcomplete.dat could not be written; the old file is kept");
    return 0;
}
