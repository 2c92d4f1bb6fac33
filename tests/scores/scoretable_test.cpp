// Score records and the score file: exact bytes, reading cases, ordering.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "framework/log.h"
#include "framework/storedfile.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "scores/result.h"
#include "scores/scoretable.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty table and its own working directory, because the score file is opened
// by its bare name relative to the current directory.
class ScoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        Highscores.Clear();
        MyName = "Player";
        old_ = fs::current_path();
        // The process id and test name keep test processes running at the same time out of each
        // other's files.
        dir_ = fs::temp_directory_path() / ("scores_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ChangeDir(dir_.string());
    }
    void TearDown() override {
        // Step out first: the directory about to be deleted must not stay the current one, and
        // later tests need the old one back.
        ChangeDir(old_.string());
        fs::remove_all(dir_);
    }
    // Binary mode keeps CR LF and damaged bytes exactly as given. An existing file is truncated.
    void WriteRaw(const std::string& bytes) { std::ofstream(dir_ / "scores.dat", std::ios::binary) << bytes; }
    // A file that cannot be opened also reads as an empty string, so an empty result does not
    // prove that the file exists.
    std::string ReadRaw() {
        std::ifstream f(dir_ / "scores.dat", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static std::shared_ptr<Scores> Rec(int64_t score, int64_t stamp, const std::string& name, int mode = 0) {
        auto r = std::make_shared<Scores>();
        r->Score = score;
        r->Timestamp = stamp;
        r->Name = name;
        r->GameMode = mode;
        return r;
    }
    // Names in table order, which is how the tests check sorting.
    std::vector<std::string> Names() {
        std::vector<std::string> v;
        for (auto& r : Highscores.ToVector()) v.push_back(r->Name);
        return v;
    }
    fs::path old_, dir_;
};

// The first 29 of a record's 30 best values, each with its separator; the text appended after it
// supplies Best[30].
const std::string kZeros29 = "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|";

}  // namespace

// The newer record is added last but must be written first. Its line holds score, name, badges,
// stamp, level, mode, flags and quit, in that order, and a second line holds the best values.
TEST_F(ScoreFile, WritesNewestFirstWithCrLfAndExactFields) {
    auto a = Rec(850, 24834528000LL, "Player", 743655);
    a->Best[30] = 1;
    auto b = Rec(-3, 24834528005LL, "Bob Smith", 743656);
    b->Badges = 5;
    b->Quit = 1;
    Highscores.AddLast(a);
    Highscores.AddLast(b);
    SaveScores();
    EXPECT_EQ(ReadRaw(),
              "-3|Bob Smith|5|24834528005|0|743656|0|1\r\n" + kZeros29 + "0\r\n"
              "850|Player|0|24834528000|0|743655|0|0\r\n" + kZeros29 + "1\r\n");
    Highscores.Clear();
    SaveScores();
    EXPECT_EQ(ReadRaw(), "");
}

TEST_F(ScoreFile, ReadingCases) {
    // names is the expected table order, newest stamp first. myName comes from the first record in
    // the file, whatever its place in the table, and stays "Player" when there is no record.
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> names;
        std::string myName;
    } cases[] = {
        {"empty file", "", {}, "Player"},
        {"record with results", "7|Ann|0|100|0|5|0|0\r\n1|2\r\n", {"Ann"}, "Ann"},
        {"LF only and blank lines", "\n7|Ann|0|100|0|5|0|0\n1|2\n\n\n8|Cy|0|200|0|5|0|0\n0\n", {"Cy", "Ann"}, "Ann"},
        {"first line names the player even if older", "1|Old|0|1|0|0|0|0\r\n0\r\n2|New|0|9|0|0|0|0\r\n0\r\n",
         {"New", "Old"}, "Old"},
        {"equal stamps keep file order", "1|A|0|5|0|0|0|0\r\n0\r\n2|B|0|5|0|0|0|0\r\n0\r\n", {"A", "B"}, "A"},
        {"damaged stamp sorts last", "1|A|0|xx|0|0|0|0\r\n0\r\n2|B|0|5|0|0|0|0\r\n0\r\n", {"B", "A"}, "A"},
        {"name trimmed", "1|  Al  |0|5|0|0|0|0\r\n0\r\n", {"Al"}, "Al"},
        {"text without separators skipped", "hello\r\n1|A|0|5|0|0|0|0\r\n0\r\n", {"A"}, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Highscores.Clear();
        // Reset for each case, since a file without records leaves the name as it was.
        MyName = "Player";
        WriteRaw(c.file);
        LoadScores();
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(MyName, c.myName);
    }
}

TEST_F(ScoreFile, FieldsOfShortAndDamagedLines) {
    // Lines are taken in pairs, a record and then its best values. So "5|7" belongs to Bob and the
    // lone "9" to Neg, while Last ends the file without a best line and gets zeros.
    WriteRaw("5|Bob\r\n5|7\r\n-3|Neg|-3|-10|-2147483648|x|+4|-1\r\n9\r\n4|Last|0|1|0|0|0|0");
    LoadScores();
    auto v = Highscores.ToVector();
    ASSERT_EQ(v.size(), 3u);
    // Table order: stamps 0 (Bob), -10 (Neg), 1 (Last) -> Last, Bob, Neg.
    EXPECT_EQ(v[0]->Name, "Last");
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(v[0]->Best[k], 0);
    EXPECT_EQ(v[1]->Name, "Bob");
    EXPECT_EQ(v[1]->Score, 5);
    EXPECT_EQ(v[1]->Timestamp, 0);
    EXPECT_EQ(v[1]->Best[1], 5);
    EXPECT_EQ(v[1]->Best[2], 7);
    EXPECT_EQ(v[1]->Best[3], 0);
    EXPECT_EQ(v[2]->Score, -3);
    // Badges, level, flags and quit lose their minus sign; score and stamp keep theirs.
    EXPECT_EQ(v[2]->Badges, 3);
    EXPECT_EQ(v[2]->Timestamp, -10);
    EXPECT_EQ(v[2]->Level, 2147483647);  // |lowest| does not fit: reads as the highest
    EXPECT_EQ(v[2]->GameMode, 0);
    EXPECT_EQ(v[2]->GameFlags, 4);
    EXPECT_EQ(v[2]->Quit, 1);
    EXPECT_EQ(v[2]->Best[1], 9);
    // Bob stands first in the file, although Last leads the table.
    EXPECT_EQ(MyName, "Bob");
}

TEST_F(ScoreFile, RoundTripAndUnstorableNameCharacters) {
    // The stamps run 1000, 1001, 1002, 1000, 1001, so there are ties whose order must survive the
    // round trip.
    for (int i = 0; i < 5; ++i) Highscores.AddLast(Rec(i * 10, 1000 + (i % 3), "P" + std::to_string(i)));
    // The explicit length 10 keeps the text going past the zero byte. Stamp 50 is the oldest, so
    // this record ends up last and back() finds it.
    Highscores.AddLast(Rec(1, 50, std::string("a|b\x01\x7f\xe9\n\r\0c", 10)));
    SaveScores();
    std::string first = ReadRaw();
    // Taken after the save, which has already put the table in file order; the records were not
    // added in that order.
    auto before = Highscores.ToVector();
    Highscores.Clear();
    LoadScores();
    auto after = Highscores.ToVector();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i + 1 < after.size(); ++i) {
        EXPECT_EQ(after[i]->Name, before[i]->Name);
        EXPECT_EQ(after[i]->Timestamp, before[i]->Timestamp);
    }
    // Only what would break the line is replaced; other bytes stay as written.
    EXPECT_EQ(after.back()->Name, "a?b\x01\x7f\xe9???c");
    EXPECT_EQ(after.back()->Score, 1);
    SaveScores();
    // Each bad character was replaced by exactly one '?', so saving again gives the same length.
    EXPECT_EQ(ReadRaw().size(), first.size());
}

TEST_F(ScoreFile, OneSortAfterReadingMatchesSortingAfterEveryLine) {
    // Stamps with many ties, in a scrambled order.
    std::string file;
    std::vector<int64_t> stamps;
    uint32_t s = 12345;
    for (int i = 0; i < 300; ++i) {
        s = s * 1103515245u + 12345u;
        // Only 17 different stamps for 300 records force many ties, and the factor pushes most of
        // them beyond 32 bits.
        int64_t stamp = int64_t((s >> 16) % 17) * 1000000007LL;
        stamps.push_back(stamp);
        file += std::to_string(i) + "|N" + std::to_string(i) + "|0|" + std::to_string(stamp) + "|0|0|0|0\r\n0\r\n";
    }
    WriteRaw(file);
    LoadScores();
    // The order of sorting after every appended record, done by hand.
    std::vector<int> order;
    for (int i = 0; i < 300; ++i) {
        order.push_back(i);
        // The comparison must be strict: equal stamps then count as equivalent and the stable sort
        // leaves the earlier record in front.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return stamps[a] > stamps[b]; });
    }
    auto v = Highscores.ToVector();
    ASSERT_EQ(v.size(), 300u);
    for (int i = 0; i < 300; ++i) EXPECT_EQ(v[i]->Name, "N" + std::to_string(order[i])) << i;
}

TEST_F(ScoreFile, FailuresKeepTableAndFile) {
    Highscores.AddLast(Rec(1, 1, "Keep"));
    fs::create_directory(dir_ / "scores.dat");  // a folder: not a score file
    LoadScores();
    EXPECT_EQ(Names(), std::vector<std::string>{"Keep"});
    // The counter runs on across saves, so the checks compare against its value just before.
    int failures = SaveFailures();
    SaveScores();  // a folder is not replaced, not even by root
    EXPECT_TRUE(fs::is_directory(dir_ / "scores.dat"));
    EXPECT_EQ(SaveFailures(), failures + 1);
    fs::remove(dir_ / "scores.dat");
    WriteRaw("9|Old|0|1|0|0|0|0\r\n0\r\n");
    LoadScores();
    AddGameRecord(0);
    // The temporary file beside it cannot be made (a folder has its name,
    // which stops root too): the old file stays, the table too.
    fs::create_directory(dir_ / TempFileName("scores.dat"));
    failures = SaveFailures();
    SaveScores();
    EXPECT_EQ(SaveFailures(), failures + 1);
    EXPECT_EQ(ReadRaw(), "9|Old|0|1|0|0|0|0\r\n0\r\n");
    // The two are Old and the new game record: the successful load replaced Keep instead of adding
    // to it.
    EXPECT_EQ(Highscores.Count(), 2u);
}

// Laid out as a save writes it, newest first with CR LF. The read error offsets below depend on
// its lengths: 26 bytes for a record line and 61 for a best line, 174 in all.
const std::string kTwoRecords = "9|Ann|1|200|2|748973|0|0\r\n" + kZeros29 + "1\r\n" +
                                "4|Bob|0|100|2|748973|0|1\r\n" + kZeros29 + "0\r\n";

TEST_F(ScoreFile, UnreadableFileSurvivesUntilTheTableChanges) {
    struct Case {
        const char* what;
        long failAfter;  // -1: cannot be opened
        size_t records;  // what the read took in
    };
    // The first record ends at byte 87, so a failure after 92 bytes hits the second record line
    // and leaves one record. Failing at 174 - 20 = 154 hits the last best line, when the second
    // record is already in the table.
    const Case cases[] = {
        {"cannot be opened", -1, 0},
        {"read error in the first record", 10, 0},
        {"read error in the second record line", 92, 1},
        {"read error in the last best line", long(kTwoRecords.size()) - 20, 2},
    };
    for (const auto& c : cases) {
        // Left over from the previous case, it would fail the check that no file was set aside
        // yet.
        fs::remove(dir_ / "scores.dat.unreadable");
        Highscores.Clear();
        WriteRaw(kTwoRecords);
        headless::FailReads("scores.dat", c.failAfter);
        LoadScores();
        EXPECT_EQ(Highscores.Count(), c.records) << c.what;
        EXPECT_EQ(ScoresStore.read, FileRead::Unreadable) << c.what;
        // With the table unchanged since the failed read, saving must do nothing, however often it
        // is called; otherwise the partial table would replace the full file.
        SaveScores();
        SaveScores();
        EXPECT_EQ(ReadRaw(), kTwoRecords) << c.what;
        EXPECT_FALSE(fs::exists(dir_ / "scores.dat.unreadable")) << c.what;
        // A finished game changes the table: the old file goes aside first.
        AddGameRecord(0);
        SaveScores();
        headless::ClearReadFailures();
        std::ifstream aside(dir_ / "scores.dat.unreadable", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), kTwoRecords) << c.what;
        // The new file holds only what the read took in plus the new game; the complete old bytes
        // are in the file set aside.
        EXPECT_EQ(ReadRaw(), ScoreFileText()) << c.what;
        EXPECT_EQ(Highscores.Count(), c.records + 1) << c.what;
    }
}

TEST_F(ScoreFile, DamagedFileIsKeptBesideTheNewOneOnce) {
    struct Case {
        const char* what;
        std::string bytes;
        bool damaged;
    };
    std::string noise;
    uint32_t r = 15;
    for (int i = 0; i < 20000; ++i) noise += char((r = r * 1103515245u + 12345u) >> 24);
    // Missing fields or best values still count as whole, even a record cut off in the middle.
    // Junk lines, words in place of numbers and surplus fields count as damage.
    const Case cases[] = {
        {"as written", kTwoRecords, false},
        {"blank lines between", "\r\n  \r\n" + kTwoRecords, false},
        {"short best line", "7|Cy|0|5|0|0|0|0\r\n0\r\n", false},
        {"a line of junk", kTwoRecords + "hello\r\n", true},
        {"random bytes", kTwoRecords + noise, true},
        {"record cut short", kTwoRecords + "12|Dee|0|3", false},
        {"a word for a number", "x|Eve|0|5|0|0|0|0\r\n0\r\n", true},
        {"best values of junk", "7|Cy|0|5|0|0|0|0\r\n0|a|0\r\n", true},
        {"too many fields", "7|Cy|0|5|0|0|0|0|9\r\n0\r\n", true},
    };
    for (const auto& c : cases) {
        // Copies from the previous case would upset the existence checks below.
        for (auto name : {"scores.dat.damaged", "scores.dat.damaged2"}) fs::remove(dir_ / name);
        WriteRaw(c.bytes);
        LoadScores();
        EXPECT_EQ(ScoresStore.read, c.damaged ? FileRead::Damaged : FileRead::Whole) << c.what;
        // Taken before saving, so the comparison shows that the save writes the table as loaded.
        const std::string table = ScoreFileText();
        SaveScores();
        SaveScores();  // only the first save keeps a copy
        EXPECT_EQ(ReadRaw(), table) << c.what;
        EXPECT_EQ(fs::exists(dir_ / "scores.dat.damaged"), c.damaged) << c.what;
        EXPECT_FALSE(fs::exists(dir_ / "scores.dat.damaged2")) << c.what;
        if (!c.damaged) continue;
        std::ifstream kept(dir_ / "scores.dat.damaged", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.bytes) << c.what;
    }
}

// A record has 30 best values: a line of 30 is read whole, one more value
// makes the line damaged (the 31st is not a result of ours).
TEST_F(ScoreFile, ThirtyBestValuesAreALineAndThirtyOneAreDamaged) {
    std::string values;
    for (int k = 1; k <= 31; ++k) values += std::to_string(k) + (k < 31 ? "|" : "");
    // Cutting at the last separator drops "|31" and leaves the values 1 to 30.
    const std::string thirty = values.substr(0, values.rfind('|'));
    const struct {
        std::string best;
        FileRead read;
    } cases[] = {{thirty, FileRead::Whole}, {values, FileRead::Damaged}, {values + "|", FileRead::Damaged}};
    for (const auto& c : cases) {
        Highscores.Clear();
        WriteRaw("7|Cy|0|5|0|0|0|0\r\n" + c.best + "\r\n");
        LoadScores();
        EXPECT_EQ(ScoresStore.read, c.read) << c.best;
        ASSERT_EQ(Highscores.Count(), 1u) << c.best;
        // Value k is k itself, so 30 here shows that surplus values neither shift the others nor
        // cost the record.
        EXPECT_EQ(Highscores.ToVector()[0]->Best[30], 30) << c.best;
    }
}

TEST_F(ScoreFile, TerminateDuringAHugeReadStopsItAndKeepsTheFile) {
    std::string file;
    for (int i = 0; i < 20000; ++i) file += std::to_string(i) + "|N|0|" + std::to_string(i) + "|0|0|0|0\r\n0\r\n";
    WriteRaw(file);
    // Set before the load, so the read has to notice it by itself and give up early.
    headless::Terminate();
    LoadScores();
    EXPECT_LT(Highscores.Count(), 20000u);
    // NotRead keeps the following save from writing the incomplete table over the 20000 records.
    EXPECT_EQ(ScoresStore.read, FileRead::NotRead);
    SaveScores();
    EXPECT_EQ(ReadRaw(), file);
}

TEST(ScoreOrder, CompareUsesTheFull64Bits) {
    Scores a, b;
    a.Timestamp = 0;
    b.Timestamp = int64_t(1) << 32;  // differs only above bit 31
    // A positive result places a after b, as newer stamps come first. Cut to 32 bits, both stamps
    // would be 0 and compare as equal.
    EXPECT_GT(a.Compare(&b), 0);
    EXPECT_LT(b.Compare(&a), 0);
    EXPECT_EQ(a.Compare(&a), 0);
    EXPECT_EQ(a.Compare(nullptr), 1);
}
