// The player's settings file is never written over when it could not be
// read: it stays byte for byte, or is moved aside before the first save of
// changed settings. Read failures are injected (root reads every file).
#include "fwcore_fixture.h"
#include "framework/storedfile.h"

using namespace fwtest;

namespace {

class StoredSettings : public FwCore {
protected:
    std::string ini() { return data + "/Setup.ini"; }
    std::vector<std::string> CommentTexts() {
        std::vector<std::string> v;
        comments.ForEach([&](const std::shared_ptr<ment>& m) { v.push_back(m->txt); });
        return v;
    }
};

const std::string kPlayersFile =
    "[Graphics]\r\nFullscreen = False\r\nWidth=1024\r\nHeight=768\r\n\r\n[Audio]\r\nMaster = 17\r\n";

TEST_F(StoredSettings, UnreadableFileSurvivesUntilTheSettingsChange) {
    struct Case {
        const char* what;
        long failAfter;  // -1: cannot be opened
        int width;       // what the read took in
    };
    const Case cases[] = {
        {"cannot be opened", -1, 800},
        {"read error in the first line", 4, 800},
        {"read error after the width", 60, 1024},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(ini() + ".unreadable");
        SetDefaults();
        WriteAll(ini(), kPlayersFile);
        headless::FailReads(ini(), c.failAfter);
        ReadIni(ini());
        EXPECT_EQ(Options[5], c.width) << c.what;
        EXPECT_EQ(SettingsStore.read, FileRead::Unreadable) << c.what;
        // The start's own choices count as what was read.
        Options[4] = 3;
        Options[14] = 1;
        SettingsSettled();
        for (int save = 0; save < 2; ++save) SaveIni();  // Tab twice, or the exit
        EXPECT_EQ(ReadAll(ini()), kPlayersFile) << c.what;
        EXPECT_EQ(std::filesystem::exists(ini() + ".unreadable"), false) << c.what;
        // The player changes a volume: the old file is moved aside first.
        Options[11] = 80;
        SaveIni();
        headless::ClearReadFailures();
        EXPECT_EQ(ReadAll(ini() + ".unreadable"), kPlayersFile) << c.what;
        EXPECT_EQ(ReadAll(ini()), IniText()) << c.what;
        EXPECT_EQ(SettingsStore.read, FileRead::Whole) << c.what;
    }
    const auto lines = LogLines();
    EXPECT_EQ(Count(lines, "\tSetup.ini could not be read; it is kept as it is"), 6);
    EXPECT_EQ(Count(lines, "\tSetup.ini could not be read; it was moved to Setup.ini.unreadable"), 3);
    EXPECT_TRUE(CommentTexts().empty());
    EXPECT_EQ(CurrentDir(), std::filesystem::canonical(week).string());
}

TEST_F(StoredSettings, AnEarlierUnreadableCopyIsNotReplaced) {
    WriteAll(ini() + ".unreadable", "the first one");
    WriteAll(ini(), kPlayersFile);
    headless::FailReads(ini());
    ReadIni(ini());
    Options[12] = 5;
    SaveIni();
    EXPECT_EQ(ReadAll(ini() + ".unreadable"), "the first one");
    EXPECT_EQ(ReadAll(ini() + ".unreadable2"), kPlayersFile);
}

TEST_F(StoredSettings, FailedSaveIsCountedAndPosted) {
    std::filesystem::create_directory(ini());  // a folder is never replaced
    ReadIni(ini());
    const int before = SaveFailures();
    SaveIni();
    EXPECT_EQ(SaveFailures(), before + 1);
    EXPECT_EQ(CommentTexts(), std::vector<std::string>{"Could not save Setup.ini"});
    EXPECT_TRUE(std::filesystem::is_directory(ini()));
}

TEST_F(StoredSettings, MissingOrWholeFilesAreSimplyWritten) {
    ReadIni(ini());  // none yet
    EXPECT_EQ(SettingsStore.read, FileRead::Absent);
    SaveIni();
    EXPECT_EQ(ReadAll(ini()), IniText());
    WriteAll(ini(), kPlayersFile);
    ReadIni(ini());
    EXPECT_EQ(SettingsStore.read, FileRead::Whole);
    SaveIni();
    EXPECT_EQ(ReadAll(ini()), IniText());
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(data)) files += e.is_regular_file();
    EXPECT_EQ(files, 2);  // Setup.ini and Debug.txt: no copy, no temporary
}

}  // namespace

namespace {

// A long read asks StopReading every few records: it takes in the system's
// events once 50 ms have passed since it last did (so a window's close
// request during a huge read is answered), and not more often (so the read
// is not slowed by event handling), and reports a terminate request at once.
TEST(StopReading, TakesInEventsEveryFiftyMillisecondsAndSeesATerminateAtOnce) {
    headless::Reset();
    headless::SetTime(0);
    StopReading();  // whenever it last polled, that is now at most 0 ...
    headless::SetTime(100000);
    StopReading();  // ... so it polls here
    const int start = headless::PumpCount();
    const struct {
        int at;      // ms after the first poll
        int pumps;   // events taken in since then
    } steps[] = {{0, 0}, {10, 0}, {49, 0}, {50, 1}, {60, 1}, {99, 1}, {100, 2}, {400, 3}, {401, 3}};
    for (const auto& s : steps) {
        headless::SetTime(100000 + s.at);
        EXPECT_FALSE(StopReading()) << s.at;
        EXPECT_EQ(headless::PumpCount() - start, s.pumps) << s.at;
    }
    headless::Terminate();
    EXPECT_TRUE(StopReading());
    headless::Reset();
}

}  // namespace
