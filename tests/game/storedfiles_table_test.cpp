// The player's three stored files under one table of what can go wrong with
// them: every case runs over Setup.ini, scores.dat and complete.dat, so a
// file without a cell shows as a missing test. What must hold in each: the
// player's bytes are never lost, a copy is kept where the rules keep one,
// and a save that cannot keep them fails visibly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "framework/appstate.h"
#include "framework/comments.h"
#include "framework/settings.h"
#include "framework/storedfile.h"
#include "game/complete.h"
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "scores/result.h"
#include "scores/scoretable.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/stored_files.h"
#include "world/lists.h"

namespace fs = std::filesystem;

namespace {

// One stored file as the game reads, changes and saves it; paths are taken
// from the week folder, the working folder of a game.
struct Stored {
    const char* id;      // for the test names
    std::string path;
    std::string readAs;  // the path as the reader opens it (where read failures are injected)
    StoredFile* store;
    std::string whole;   // bytes read whole
    long readErrorAt;    // a byte inside the second line or record of `whole`
    std::string damaged; // bytes with a part the reader cannot understand
    bool keepsDamaged;   // whether such a part makes a .damaged copy (else it is dropped)
    std::string huge;    // bytes long enough that a terminate request stops their read
    bool stopsReading;   // whether the read answers a terminate request before its end
    std::function<void()> load;
    std::function<int()> save;      // 1 when saved or kept
    std::function<void()> change;   // a change of what a save would write
    std::function<std::string()> text;  // what a save would write now
};

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

const std::string kZeros29 = Repeat("0|", 29);
const std::string kCompleteRecord("\x07\x03\xDA\x07\x00\x00", 6);  // 7-3-2010

std::string HugeScores() {
    std::string file;
    for (int i = 0; i < 20000; ++i) file += std::to_string(i) + "|N|0|" + std::to_string(i) + "|0|0|0|0\r\n0\r\n";
    return file;
}

const Stored kFiles[] = {
    {"SetupIni", "../Setup.ini", "Setup.ini", &SettingsStore,
     "[Graphics]\r\nFullscreen = False\r\nWidth=1024\r\nHeight=768\r\n\r\n[Audio]\r\nMaster = 17\r\n", 30,
     // Lines the reader does not know are passed over: nothing is lost by dropping them.
     "[Graphics]\r\nWidth=1024\r\n\x01\x02 junk \xFF\r\n", false,
     // The settings are read to their end whatever comes: the file is a few lines.
     "[Graphics]\r\nWidth=1024\r\n", false,
     [] {
         ChangeDir("..");
         ReadIni("Setup.ini");
         SettingsSettled();
         ChangeDir(WeekFolder());
     },
     [] {
         const int before = SaveFailures();
         SaveIni();
         return SaveFailures() == before ? 1 : 0;
     },
     [] { Options[11] = Options[11] == 80 ? 81 : 80; }, [] { return IniText(); }},
    {"ScoresDat", "scores.dat", "scores.dat", &ScoresStore,
     "9|Ann|1|200|2|748973|0|0\r\n" + kZeros29 + "1\r\n" + "4|Bob|0|100|2|748973|0|1\r\n" + kZeros29 + "0\r\n", 92,
     "7|Cy|0|5|0|0|0|0\r\n0\r\nhello\r\n", true, HugeScores(), true,
     [] {
         Highscores.Clear();
         LoadScores();
     },
     [] {
         const int before = SaveFailures();
         SaveScores();
         return SaveFailures() == before ? 1 : 0;
     },
     [] { AddGameRecord(0); }, [] { return ScoreFileText(); }},
    {"CompleteDat", "complete.dat", "complete.dat", &CompletionStore, kCompleteRecord + std::string("\x01\x02\xDB\x07\x00\x00", 6), 8,
     // A partial record at the end (a write cut short) is all a save drops.
     kCompleteRecord + std::string("\x01\x02", 2), false, Repeat(kCompleteRecord, 10000), true,
     [] {
         ClearList(complete);
         LoadComplete();
     },
     [] { return SaveComplete(); },
     [] {
         MyD = 1;
         MyM = 1;
         MyY = 2030;
         RecordCompletion();
     },
     [] { return CompleteBytes(); }},
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void PrintTo(const Stored& s, std::ostream* os) { *os << s.id; }

struct StoredFileRules;

// One case of the table: what is set up, and what must hold, for a file.
struct Cell {
    const char* name;
    void (*run)(StoredFileRules& t);
};
void PrintTo(const Cell& c, std::ostream* os) { *os << c.name; }

struct StoredFileRules : ::testing::TestWithParam<std::tuple<Stored, Cell>> {
    void SetUp() override {
        headless::Reset();
        SetDefaults();
        DriverGiven = 0;
        AuxDrivers.clear();
        ForgetStoredFiles();
        ClearList(comments);
        MyName = "Player";
        scratch_.Enter("237");
    }
    void TearDown() override {
        headless::Reset();
        scratch_.Leave();
        ForgetStoredFiles();
        ClearList(comments);
    }
    const Stored& F() const { return std::get<0>(GetParam()); }
    std::string At(const std::string& suffix) const { return F().path + suffix; }
    bool Exists(const std::string& suffix) const { return fs::exists(At(suffix)); }
    FileRead Read() const { return F().store->read; }
    // Names "<path><suffix>", "<path><suffix>2" .. "<path><suffix>99" all taken.
    void TakeEveryCopyName(const std::string& suffix) {
        for (int n = 1; n <= 99; ++n) WriteAll(At(suffix + (n > 1 ? std::to_string(n) : "")), "taken");
    }
    // The save failed, visibly, and the file stays as it was.
    void ExpectFailedSaveKeeps(const std::string& bytes) {
        EXPECT_EQ(F().save(), 0);
        EXPECT_EQ(ReadAll(F().path), bytes);
        ASSERT_FALSE(comments.Empty());
        EXPECT_EQ(comments.Last()->txt, "Could not save " + fs::path(F().path).filename().string());
    }
    // An unreadable file stays byte for byte while a save would write what
    // the read made; a change moves it to `aside` before the new file.
    void ExpectUnreadableKeptThenMovedTo(const std::string& aside) {
        EXPECT_EQ(Read(), FileRead::Unreadable);
        EXPECT_EQ(F().save(), 1);
        EXPECT_EQ(F().save(), 1);
        EXPECT_EQ(ReadAll(F().path), F().whole);
        EXPECT_FALSE(Exists(aside));
        F().change();
        EXPECT_EQ(F().save(), 1);
        headless::ClearReadFailures();
        EXPECT_EQ(ReadAll(At(aside)), F().whole);
        EXPECT_EQ(ReadAll(F().path), F().text());
    }
    ScratchFolder scratch_{"storedfile_rules_"};
};

const Cell kCells[] = {
    {"Absent",
     [](StoredFileRules& t) {
         t.F().load();
         EXPECT_EQ(t.Read(), FileRead::Absent);
         t.F().change();
         EXPECT_EQ(t.F().save(), 1);
         EXPECT_EQ(ReadAll(t.F().path), t.F().text());
         for (const char* s : {".tmp", ".damaged", ".unreadable"}) EXPECT_FALSE(t.Exists(s)) << s;
     }},
    // A folder is never replaced, not even by root.
    {"FolderInItsPlace",
     [](StoredFileRules& t) {
         fs::create_directory(t.F().path);
         t.F().load();
         t.F().change();
         EXPECT_EQ(t.F().save(), 0);
         EXPECT_TRUE(fs::is_directory(t.F().path));
         ASSERT_FALSE(comments.Empty());
         EXPECT_EQ(comments.Last()->txt, "Could not save " + fs::path(t.F().path).filename().string());
     }},
    {"Unopenable",
     [](StoredFileRules& t) {
         WriteAll(t.F().path, t.F().whole);
         headless::FailReads(t.F().readAs);
         t.F().load();
         t.ExpectUnreadableKeptThenMovedTo(".unreadable");
     }},
    {"ReadError",
     [](StoredFileRules& t) {
         WriteAll(t.F().path, t.F().whole);
         headless::FailReads(t.F().readAs, t.F().readErrorAt);
         t.F().load();
         t.ExpectUnreadableKeptThenMovedTo(".unreadable");
     }},
    {"Damaged",
     [](StoredFileRules& t) {
         WriteAll(t.F().path, t.F().damaged);
         t.F().load();
         EXPECT_EQ(t.Read(), t.F().keepsDamaged ? FileRead::Damaged : FileRead::Whole);
         const std::string now = t.F().text();
         EXPECT_EQ(t.F().save(), 1);
         EXPECT_EQ(t.F().save(), 1);  // only the first save keeps a copy
         EXPECT_EQ(ReadAll(t.F().path), now);
         EXPECT_EQ(t.Exists(".damaged"), t.F().keepsDamaged);
         if (t.F().keepsDamaged) {
             EXPECT_EQ(ReadAll(t.At(".damaged")), t.F().damaged);
         }
         EXPECT_FALSE(t.Exists(".damaged2"));
     }},
    // The temporary file cannot be made (a folder has its name): the file
    // written over would be lost, so it stays.
    {"FailedWrite",
     [](StoredFileRules& t) {
         WriteAll(t.F().path, t.F().whole);
         t.F().load();
         EXPECT_EQ(t.Read(), FileRead::Whole);
         fs::create_directory(TempFileName(t.F().path));
         t.F().change();
         t.ExpectFailedSaveKeeps(t.F().whole);
     }},
    // Keeping the damaged original is a copy: when the new file then cannot
    // be written, the original is still in its place.
    {"FailedWriteOfADamagedFile",
     [](StoredFileRules& t) {
         WriteAll(t.F().path, t.F().damaged);
         t.F().load();
         fs::create_directory(TempFileName(t.F().path));
         t.ExpectFailedSaveKeeps(t.F().damaged);
         if (t.F().keepsDamaged) {
             EXPECT_EQ(ReadAll(t.At(".damaged")), t.F().damaged);
         }
     }},
    {"TerminateDuringTheRead",
     [](StoredFileRules& t) {
         WriteAll(t.F().path, t.F().huge);
         headless::Terminate();
         t.F().load();
         EXPECT_EQ(t.Read(), t.F().stopsReading ? FileRead::NotRead : FileRead::Whole);
         t.F().change();
         EXPECT_EQ(t.F().save(), 1);
         EXPECT_EQ(ReadAll(t.F().path), t.F().stopsReading ? t.F().huge : t.F().text());
     }},
    {"SecondDamagedCopy",
     [](StoredFileRules& t) {
         WriteAll(t.At(".damaged"), "an earlier one");
         WriteAll(t.F().path, t.F().damaged);
         t.F().load();
         EXPECT_EQ(t.F().save(), 1);
         EXPECT_EQ(ReadAll(t.At(".damaged")), "an earlier one");
         EXPECT_EQ(t.Exists(".damaged2"), t.F().keepsDamaged);
         if (t.F().keepsDamaged) {
             EXPECT_EQ(ReadAll(t.At(".damaged2")), t.F().damaged);
         }
         EXPECT_EQ(ReadAll(t.F().path), t.F().text());
     }},
    {"SecondUnreadableCopy",
     [](StoredFileRules& t) {
         WriteAll(t.At(".unreadable"), "an earlier one");
         WriteAll(t.F().path, t.F().whole);
         headless::FailReads(t.F().readAs);
         t.F().load();
         t.ExpectUnreadableKeptThenMovedTo(".unreadable2");
         EXPECT_EQ(ReadAll(t.At(".unreadable")), "an earlier one");
     }},
    // Every copy name taken: the unreadable file cannot be moved aside, so
    // the changed save gives up and the file stays.
    {"NoUnreadableCopyCanBeKept",
     [](StoredFileRules& t) {
         t.TakeEveryCopyName(".unreadable");
         WriteAll(t.F().path, t.F().whole);
         headless::FailReads(t.F().readAs);
         t.F().load();
         t.F().change();
         t.ExpectFailedSaveKeeps(t.F().whole);
         EXPECT_FALSE(t.Exists(".unreadable100"));
     }},
    {"NoDamagedCopyCanBeKept",
     [](StoredFileRules& t) {
         t.TakeEveryCopyName(".damaged");
         WriteAll(t.F().path, t.F().damaged);
         t.F().load();
         if (t.F().keepsDamaged) {
             t.ExpectFailedSaveKeeps(t.F().damaged);
         } else {
             EXPECT_EQ(t.F().save(), 1);  // nothing to keep: the save goes ahead
             EXPECT_EQ(ReadAll(t.F().path), t.F().text());
         }
         EXPECT_FALSE(t.Exists(".damaged100"));
     }},
};

TEST_P(StoredFileRules, Holds) { std::get<1>(GetParam()).run(*this); }

INSTANTIATE_TEST_SUITE_P(EveryFile, StoredFileRules, ::testing::Combine(::testing::ValuesIn(kFiles), ::testing::ValuesIn(kCells)),
                         [](const ::testing::TestParamInfo<StoredFileRules::ParamType>& info) {
                             return std::string(std::get<0>(info.param).id) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
