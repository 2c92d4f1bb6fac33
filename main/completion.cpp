#include "main/completion.h"

#include <memory>
#include <vector>

#include "framework/log.h"
#include "platform/platform.h"
#include "world/records.h"

namespace {
constexpr int kRecordBytes = 6;  // day byte, month byte, year (int32 LE)
}

int ReadCompletionFile(const std::string& path) {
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
            failed = true;  // the file shrank while we read it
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
        Debug("\tCompletion file " + path + " ends in a partial record of " +
              Str(size % kRecordBytes) + " bytes; it was dropped");
    }
    for (const lete& r : read) {
        comp = std::make_shared<lete>(r);
        ListAddLast(complete, comp);
    }
    return static_cast<int>(read.size());
}
