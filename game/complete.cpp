#include "game/complete.h"

#include <memory>

#include "framework/log.h"
#include "game/state.h"
#include "platform/platform.h"
#include "world/records.h"

const char* const CompleteFile = "complete.dat";

void LoadComplete() {
    if (FileType(CompleteFile) != 1) return;
    const int size = FileSize(CompleteFile);
    const int stream = ReadFile(CompleteFile);
    if (stream == 0) {
        Debug("\tcomplete.dat could not be opened; no completed dates read");
        return;
    }
    const int records = size > 0 ? size / 6 : 0;
    for (int i = 0; i < records && !Eof(stream); ++i) {
        comp = std::make_shared<lete>();
        comp->day = ReadByte(stream);
        comp->month = ReadByte(stream);
        comp->year = ReadInt(stream);
        if (StreamError(stream)) {
            Debug("\tcomplete.dat: read error; the rest of the file is ignored");
            break;
        }
        ListAddLast(complete, comp);
    }
    if (size > 0 && size % 6 != 0)
        Debug("\tcomplete.dat ends in " + Str(size % 6) + " bytes that form no record; ignored");
    CloseFile(stream);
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
