// The completion file: bytes, order, duplicates, odd values, a partial
// record at the end, a missing file and the atomic rewrite.
#include <gtest/gtest.h>

#include <dirent.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "complete_bytes.h"
#include "game/complete.h"
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/scratch_folder.h"
#include "world/lists.h"

namespace {

// Checks how the global list complete is turned into file bytes and back. A test fills the list
// through Add, RecordCompletion or LoadComplete, calls SaveComplete, and compares the file with
// bytes written out by hand. A record takes six bytes: day, month, then the year in four bytes,
// low byte first. SetUp enters a scratch folder, so the plain name CompleteFile lands there. The
// list outlives a test, so it is emptied before and after each one.
class CompletionFile : public testing::Test {
protected:
    void SetUp() override {
        scratch_.Enter();
        ClearList(complete);
    }
    void TearDown() override {
        ClearList(complete);
    }
    // Goes round RecordCompletion and the globals MyD, MyM and MyY, so a test can list dates no
    // calendar has, such as month 13.
    static void Add(int d, int m, int y) {
        comp = std::make_shared<lete>();
        comp->day = d;
        comp->month = m;
        comp->year = y;
        ListAddLast(complete, comp);
    }
    static std::string FileBytes(const std::string& name = CompleteFile) { return CompleteFileBytes(name); }
    static void WriteBytes(const std::string& bytes) {
        const int s = WriteFile(CompleteFile);
        WriteString(s, bytes);
        CloseFile(s);
    }
    // The order is whatever readdir gives, so compare it only with lists of one name, or sort it
    // first. A folder that cannot be opened gives an empty list.
    static std::vector<std::string> DirEntries(const std::string& path) {
        std::vector<std::string> names;
        if (DIR* d = opendir(path.c_str())) {
            while (dirent* e = readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
            closedir(d);
        }
        return names;
    }
    ScratchFolder scratch_{"game_complete_"};
};

TEST_F(CompletionFile, SeventhOfMarch2010Bytes) {
    MyD = 7;
    MyM = 3;
    MyY = 2010;
    RecordCompletion();
    ASSERT_EQ(SaveComplete(), 1);
    // 2010 is 0x07DA, hence DA 07 00 00 after the day and the month.
    EXPECT_EQ(FileBytes(), std::string("\x07\x03\xDA\x07\x00\x00", 6));
}

TEST_F(CompletionFile, RecordsKeepOrderDuplicatesAndOddValues) {
    struct Date { int d, m, y; };
    // 255 is the most a day or month byte can hold; -5 and 2147483647 show that the year keeps its
    // sign and full range.
    const Date dates[] = {{7, 3, 2010}, {0, 13, 1999}, {7, 3, 2010}, {31, 12, -5}, {255, 255, 2147483647}};
    for (const Date& d : dates) Add(d.d, d.m, d.y);
    ASSERT_EQ(SaveComplete(), 1);
    EXPECT_EQ(FileSize(CompleteFile), 30);
    // LoadComplete appends, so without this the five records would be there twice.
    ClearList(complete);
    LoadComplete();
    const auto back = complete.ToVector();
    ASSERT_EQ(back.size(), 5u);
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i]->day, dates[i].d);
        EXPECT_EQ(back[i]->month, dates[i].m);
        EXPECT_EQ(back[i]->year, dates[i].y);
    }
    // The next run appends its completions after the records read.
    MyD = 1;
    MyM = 2;
    MyY = 2027;
    RecordCompletion();
    ASSERT_EQ(SaveComplete(), 1);
    // The 30 bytes of the five old records plus six for the new one.
    EXPECT_EQ(FileSize(CompleteFile), 36);
    EXPECT_EQ(FileBytes().substr(30), std::string("\x01\x02\xEB\x07\x00\x00", 6));
}

TEST_F(CompletionFile, OnlyTheLowBitsOfDayAndMonthAreStored) {
    // 263 is 0x107 and 515 is 0x203, so the low bytes left are 07 and 03.
    Add(256 + 7, 512 + 3, 2010);
    EXPECT_EQ(CompleteBytes(), std::string("\x07\x03\xDA\x07\x00\x00", 6));
}

TEST_F(CompletionFile, MissingFileThenAnEmptyOne) {
    LoadComplete();
    EXPECT_TRUE(complete.Empty());
    // Saving an empty list still creates the file, with no bytes in it.
    ASSERT_EQ(SaveComplete(), 1);
    EXPECT_EQ(FileType(CompleteFile), 1);
    EXPECT_EQ(FileSize(CompleteFile), 0);
}

TEST_F(CompletionFile, PartialRecordAtTheEndIsDropped) {
    // 15 bytes are two whole records and three bytes of a third.
    WriteBytes(std::string("\x07\x03\xDA\x07\x00\x00\x08\x04\xDB\x07\x00\x00\x09\x05\x01", 15));
    LoadComplete();
    ASSERT_EQ(complete.Count(), 2u);
    EXPECT_EQ(complete.Last()->day, 8);
    EXPECT_EQ(complete.Last()->year, 2011);
}

TEST_F(CompletionFile, FailedRewriteKeepsTheOldFileAndLeavesNoTemporary) {
    Add(7, 3, 2010);
    ASSERT_EQ(SaveComplete(), 1);
    // A folder in the way: the rename cannot replace it.
    ASSERT_EQ(DeleteFile(CompleteFile), 1);
    ASSERT_EQ(CreateDir(CompleteFile), 1);
    EXPECT_EQ(SaveComplete(), 0);
    EXPECT_EQ(FileType(CompleteFile), 2);
    // The one entry is the folder itself, so the failed save also removed its temporary file.
    EXPECT_EQ(DirEntries(scratch_.path()), std::vector<std::string>{CompleteFile});
    // And a good rewrite replaces the old file whole.
    std::string cmd = "rmdir '" + scratch_ / "complete.dat" + "'";
    // rmdir takes only an empty folder, so a status of 0 also shows that nothing was written into
    // it.
    ASSERT_EQ(system(cmd.c_str()), 0);
    // Longer than the six bytes to come, so any old bytes left behind them would show.
    WriteBytes(std::string(60, 'x'));
    ASSERT_EQ(SaveComplete(), 1);
    EXPECT_EQ(FileBytes(), std::string("\x07\x03\xDA\x07\x00\x00", 6));
    EXPECT_EQ(DirEntries(scratch_.path()), std::vector<std::string>{CompleteFile});
}

TEST_F(CompletionFile, UnreadableFileIsKeptOrMovedAside) {
    const std::string original("\x07\x03\xDA\x07\x00\x00\x08\x04\xDB\x07\x00\x00", 12);
    WriteBytes(original);
    headless::FailReads(CompleteFile, 8);  // a read error in the second record
    EXPECT_EQ(LoadComplete(), 0);
    // The first record came before the error, yet it is not kept either: a failed read adds
    // nothing.
    EXPECT_TRUE(complete.Empty());
    EXPECT_EQ(SaveComplete(), 1);  // nothing new: the file stays as it is
    EXPECT_EQ(DirEntries(scratch_.path()), std::vector<std::string>{CompleteFile});
    headless::ClearReadFailures();
    EXPECT_EQ(FileBytes(), original);
    // A completion of this run is saved, after the old file went aside.
    MyD = 1;
    MyM = 2;
    MyY = 2027;
    RecordCompletion();
    // Reads work again by now, so the old file is moved aside because of the earlier failed load.
    // Without that the save would replace two records with one.
    ASSERT_EQ(SaveComplete(), 1);
    EXPECT_EQ(FileBytes(), std::string("\x01\x02\xEB\x07\x00\x00", 6));
    EXPECT_EQ(FileBytes(std::string(CompleteFile) + ".unreadable"), original);
}

TEST_F(CompletionFile, TheCalendarQuestionFollowsTheList) {
    WriteBytes(std::string("\x07\x03\xDA\x07\x00\x00", 6));
    LoadComplete();
    EXPECT_TRUE(DateCompleted(7, 3, 2010));
    EXPECT_FALSE(DateCompleted(8, 3, 2010));
    MyD = 8;
    MyM = 3;
    MyY = 2010;
    RecordCompletion();
    EXPECT_TRUE(DateCompleted(8, 3, 2010));
    Add(9, 3, 2010);  // added by hand, past the reader
    EXPECT_TRUE(DateCompleted(9, 3, 2010));
    // The first entry is the 7 March record from the file; taking it out of the list directly must
    // change the answer too.
    complete.Remove(complete.First().get());
    EXPECT_FALSE(DateCompleted(7, 3, 2010));
    ClearList(complete);
    EXPECT_FALSE(DateCompleted(8, 3, 2010));
    // The list holds the full 263; it is cut to a byte only when the bytes are made.
    Add(256 + 7, 3, 2010);  // a day beyond a byte is its own day
    EXPECT_FALSE(DateCompleted(7, 3, 2010));
    EXPECT_TRUE(DateCompleted(256 + 7, 3, 2010));
}

}  // namespace
