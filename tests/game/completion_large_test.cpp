// A completion file far larger than any games played make: the read keeps
// memory by distinct dates, the calendar still sees every date, and the
// first save keeps the original beside the new file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "framework/log.h"
#include "framework/storedfile.h"
#include "game/complete.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/scratch_folder.h"
#include "world/lists.h"

namespace {

std::string Record(int d, int m, int y) {
    const uint32_t u = static_cast<uint32_t>(y);
    return {static_cast<char>(d), static_cast<char>(m), static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
            static_cast<char>((u >> 16) & 0xFF), static_cast<char>(u >> 24)};
}

std::string Repeat(const std::string& record, int times) {
    std::string out;
    out.reserve(record.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) out += record;
    return out;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class LargeCompletionFile : public testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        scratch_.Enter();
        ClearList(complete);
        OpenDebugLog("Debug.txt");
    }
    void TearDown() override {
        CloseDebugLog();
        ClearList(complete);
    }
    std::string Log() {
        CloseDebugLog();
        const std::string log = ReadAll("Debug.txt");
        OpenDebugLog("Debug2.txt");
        return log;
    }
    ScratchFolder scratch_{"game_complete_large_"};
};

TEST_F(LargeCompletionFile, PastTheLimitEachFurtherDateIsKeptOnce) {
    const int kept = KeptCompletions;
    // The limit of records as they are (each date twice, odd values too),
    // then a flood of one date, junk that is no calendar date, a date held
    // already and a new one, twice.
    std::string bytes;
    for (int i = 0; i < kept / 2; ++i) bytes += Record(1 + i % 28, 1 + i / 28 % 12, 1900 + i / 336);
    bytes += bytes;
    bytes.replace(0, 6, Record(0, 13, -1));
    const std::string flood = Repeat(Record(2, 2, 3001), 300000);
    const std::string junk = Repeat(Record(0, 200, 7) + Record(40, 1, 7) + Record(5, 0, 7), 1000);
    bytes += flood + junk + Record(1, 1, 1900) + Record(3, 3, 3002) + Record(3, 3, 3002) + Record(0, 13, -1);
    { std::ofstream(CompleteFile, std::ios::binary) << bytes; }

    ASSERT_EQ(LoadComplete(), kept + 2);
    ASSERT_EQ(complete.Count(), static_cast<size_t>(kept + 2));
    EXPECT_EQ(CompleteBytes(), bytes.substr(0, static_cast<size_t>(kept) * 6) + Record(2, 2, 3001) + Record(3, 3, 3002));
    EXPECT_TRUE(DateCompleted(2, 2, 3001));
    EXPECT_TRUE(DateCompleted(3, 3, 3002));
    EXPECT_TRUE(DateCompleted(28, 12, 1900));
    EXPECT_FALSE(DateCompleted(5, 0, 7));
    EXPECT_NE(Log().find("only each further date once is kept"), std::string::npos);

    // The first save keeps the whole original beside the new file.
    ASSERT_EQ(SaveComplete(), 1);
    EXPECT_EQ(ReadAll(std::string(CompleteFile) + ".damaged"), bytes);
    EXPECT_EQ(ReadAll(CompleteFile), CompleteBytes());
}

// A file up to the limit is read as it is: every record, duplicates too.
TEST_F(LargeCompletionFile, UpToTheLimitEveryRecordIsKept) {
    const std::string bytes = Repeat(Record(7, 3, 2010), KeptCompletions);
    { std::ofstream(CompleteFile, std::ios::binary) << bytes; }
    ASSERT_EQ(LoadComplete(), KeptCompletions);
    EXPECT_EQ(CompleteBytes(), bytes);
    EXPECT_EQ(Log().find("only each further date"), std::string::npos);
    ASSERT_EQ(SaveComplete(), 1);
    EXPECT_EQ(FileType(std::string(CompleteFile) + ".damaged"), 0);
    EXPECT_EQ(ReadAll(CompleteFile), bytes);
}

}  // namespace
