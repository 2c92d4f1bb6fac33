// Reading the completion file: the bytes on disk and the list they give.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "framework/log.h"
#include "game/complete.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/scratch_folder.h"
#include "world/lists.h"

namespace {

// Feeds hand-made files to LoadComplete and checks three results together: the count returned, the
// records in the global list complete, and the lines in the debug log. The working folder is not
// changed here, so the tests pass path_ explicitly. Log() closes the current log, reads it and
// opens the next, so a second call sees only what was logged after the first.
class CompletionRead : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = scratch_ / "complete.dat";
        OpenDebugLog(LogPath());
        ClearList(complete);
    }
    void TearDown() override {
        CloseDebugLog();
        ClearList(complete);
    }
    void Write(const std::string& bytes) {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before anything reads it.
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    // What the log got since the last call; a fresh log is opened after it.
    std::string Log() {
        // Closed before reading, so that no line is still waiting in a buffer.
        CloseDebugLog();
        std::ifstream in(LogPath(), std::ios::binary);
        std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A new number gives a new file: Debug0.txt is followed by Debug1.txt, and the old lines
        // are not seen again.
        ++logs_;
        OpenDebugLog(LogPath());
        return s;
    }
    std::string LogPath() const { return scratch_ / ("Debug" + std::to_string(logs_) + ".txt"); }
    int logs_ = 0;
    // Copies the records by value, so they stay valid after the list is cleared.
    std::vector<lete> List() {
        std::vector<lete> v;
        for (auto& r : complete.ToVector()) v.push_back(*r);
        return v;
    }
    ScratchFolder scratch_{"game_completion_read_"};
    std::string path_;
};

// One row of the table below: what names the row in failure messages, and partialLine says whether
// the log must mention a partial record.
struct BytesCase {
    const char* what;
    std::string bytes;
    std::vector<lete> records;
    bool partialLine;
};

TEST_F(CompletionRead, RecordsFromBytes) {
    using S = std::string;
    // The lengths are given because the bytes contain zeros; without the 6, the first record would
    // end after its fourth byte. Four FF bytes read as the year -1, and EA 07 00 00 as 2026.
    const BytesCase cases[] = {
        {"empty file", S(), {}, false},
        {"one record", S("\x07\x03\xDA\x07\x00\x00", 6), {{7, 3, 2010}}, false},
        {"twice the same, file order", S("\x07\x03\xDA\x07\x00\x00\x07\x03\xDA\x07\x00\x00", 12),
         {{7, 3, 2010}, {7, 3, 2010}}, false},
        {"odd values kept", S("\x00\x0D\xFF\xFF\xFF\xFF", 6), {{0, 13, -1}}, false},
        {"high bytes", S("\xFF\xFF\xEA\x07\x00\x00", 6), {{255, 255, 2026}}, false},
        {"partial trailing record dropped", S("\x1F\x0C\xE8\x07\x00\x00\x01\x01\xE9", 9),
         {{31, 12, 2024}}, true},
        {"only a partial record", S("\x01\x01\xE9\x07\x00", 5), {}, true},
    };
    for (const auto& c : cases) {
        ClearList(complete);
        // Drops earlier log lines, so the search below sees only this row's.
        Log();
        Write(c.bytes);
        const int n = LoadComplete(path_);
        const auto got = List();
        ASSERT_EQ(n, static_cast<int>(c.records.size())) << c.what;
        // Stops here on a wrong size, since the loop indexes both vectors by got.size().
        ASSERT_EQ(got.size(), c.records.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].day, c.records[i].day) << c.what;
            EXPECT_EQ(got[i].month, c.records[i].month) << c.what;
            EXPECT_EQ(got[i].year, c.records[i].year) << c.what;
        }
        const std::string log = Log();
        // Checked both ways: a row without leftover bytes must not log the line.
        EXPECT_EQ(log.find("partial record") != std::string::npos, c.partialLine) << c.what << log;
    }
}

TEST_F(CompletionRead, MissingFileGivesNothingAndNoLine) {
    EXPECT_EQ(LoadComplete(path_), 0);
    EXPECT_TRUE(complete.Empty());
    // Having no file yet is a normal state, so it is not logged.
    EXPECT_EQ(Log(), "");
}

TEST_F(CompletionRead, FolderOfThatNameGivesEmptyListAndALine) {
    // Unlike a missing file, a folder in its place is logged, though the count is 0 for both.
    ASSERT_EQ(mkdir(path_.c_str(), 0755), 0);
    EXPECT_EQ(LoadComplete(path_), 0);
    EXPECT_TRUE(complete.Empty());
    EXPECT_NE(Log().find("complete.dat"), std::string::npos);
}

TEST_F(CompletionRead, UnreadableFileGivesEmptyListAndALine) {
    Write(std::string("\x07\x03\xDA\x07\x00\x00", 6));
    // Root reads every file: the failure is injected then.
    if (geteuid() == 0) headless::FailReads(path_);
    else ASSERT_EQ(chmod(path_.c_str(), 0), 0);
    EXPECT_EQ(LoadComplete(path_), 0);
    // TearDown does not undo an injected failure, so it is taken back here.
    headless::ClearReadFailures();
    EXPECT_TRUE(complete.Empty());
    EXPECT_NE(Log().find("cannot be read"), std::string::npos);
}

// The size is taken before the read: a file that is shorter by then (cut by
// another program meanwhile) is a failed read, not records of zeros.
TEST_F(CompletionRead, AFileThatShrankBeforeItsEndWasReadAddsNothing) {
    const std::string twoRecords("\x07\x03\xDA\x07\x00\x00\x01\x02\xDB\x07\x00\x00", 12);
    // With 18 bytes announced, the stream holds none, or 12. In the second case two whole records
    // arrive before the shortfall, and still neither may reach the list.
    for (const std::string& left : {std::string(), twoRecords}) {
        ClearList(complete);
        Write(left);
        const int stream = ReadFile(path_);
        ASSERT_NE(stream, 0);
        // -1 marks a failed read, as 0 would also fit a file without records.
        EXPECT_EQ(ReadCompleteStream(stream, 18), -1) << left.size();
        CloseFile(stream);
        EXPECT_TRUE(complete.Empty()) << left.size();
    }
}

TEST_F(CompletionRead, RecordsAreAppendedAfterExistingOnes) {
    comp = std::make_shared<lete>(lete{1, 2, 2003});
    ListAddLast(complete, comp);
    Write(std::string("\x04\x05\x06\x00\x00\x00", 6));
    // Counts only the records read by this call, not the two then in the list.
    EXPECT_EQ(LoadComplete(path_), 1);
    const auto got = List();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].year, 2003);
    EXPECT_EQ(got[1].day, 4);
    EXPECT_EQ(got[1].year, 6);
}

}  // namespace
