#include "framework/log.h"

#include "platform/platform.h"

int DebugFile = 0;

int OpenDebugLog(const std::string& path) {
    if (DebugFile != 0) CloseFile(DebugFile);
    DebugFile = WriteFile(path);
    return DebugFile;
}

void CloseDebugLog() {
    if (DebugFile != 0) CloseFile(DebugFile);
    DebugFile = 0;
}

int Debug(const std::string& text) {
    if (DebugFile == 0) return 0;  // no log open: the line is dropped
    WriteLine(DebugFile, text);
    FlushFile(DebugFile);  // the log keeps every line even when the program is killed
    return 0;
}
