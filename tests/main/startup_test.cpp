// The start-up from the data folder to the title screen, headless: the
// debug log of a start without "Setup.ini", the loading wait.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/exitseq.h"
#include "framework/frame.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "main/appfolder.h"
#include "main/startup.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/stored_files.h"
#include "world/lists.h"

namespace {

// Carries the exit status out of the code under test as an exception, so that a test can catch it
// and go on where the real exit would end the whole test program.
struct ExitCalled : std::runtime_error {
    int status;
    explicit ExitCalled(int s) : std::runtime_error("exit"), status(s) {}
};
// Takes the place of ExitProcess during these tests. It leaves by throwing, so the code after an
// exit call does not run, just as with a real exit.
[[noreturn]] void ThrowExit(int status) { throw ExitCalled(status); }

// Reads in binary and drops one '\r' per line itself, so CRLF and LF files compare alike on each
// platform. A file that cannot be opened gives an empty list, which is why callers check the size
// before they index.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// Gives each test its own data folder, a fixed headless clock and an exit that throws. The tests
// run the start-up themselves, since some must write their files into the folder first.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = scratch_.path();
        ASSERT_EQ(std::system(("mkdir -p '" + dir_ + "/Files/237'").c_str()), 0);
        // The common assets, when the build made them, so the display opening
        // finds its fonts; without them it falls back and goes on.
        std::system(("cp -r '" + std::string(TEST_BINARY_DIR) + "/Files/Common' '" + dir_ +
                     "/Files/' 2>/dev/null").c_str());
        // Comes after the copy, which may have failed: -p makes the folder if it is absent and
        // accepts it if the copy brought it.
        ASSERT_EQ(std::system(("mkdir -p '" + dir_ + "/Files/Common'").c_str()), 0);
        scratch_.Enter();
        headless::Reset();
        ForgetStoredFiles();
        headless::SetDateTime(2026, 12, 19, 10, 0, 0);
        // The real handler is kept before it is replaced; TearDown puts it back, so tests outside
        // this fixture do not meet the throwing one.
        saved_ = ExitProcess;
        ExitProcess = ThrowExit;
    }
    void TearDown() override {
        ExitProcess = saved_;
        CloseDebugLog();
        ForgetStoredFiles();
    }
    ScratchFolder scratch_{"main_startup_"};
    std::string dir_;
    void (*saved_)(int) = nullptr;
};

// Checks the log's first 16 lines exactly and its last line, leaving what stands between them
// free.
TEST_F(StartupTest, LogOfAStartWithoutSettingsFile) {
    FirstPhase();
    StartupTables();
    // The wait is measured on the program's own clock, around StartupSequence alone, so the time
    // of the two earlier steps does not count.
    const int before = MilliSecs();
    StartupSequence();
    EXPECT_GE(MilliSecs() - before, 2500);
    // The start leaves the current folder at Files/237, so the log is read back below by its full
    // path.
    EXPECT_EQ(CurrentDir(), dir_ + "/Files/237");
    EXPECT_EQ(Options[OptWidth] > 0, true);
    EXPECT_EQ(InGame, 0);
    EXPECT_EQ(DebugMode, 0);
    EXPECT_EQ(AvailablePlayers, 4);
    CloseDebugLog();
    const auto log = Lines(dir_ + "/Files/Debug.txt");
    const std::string ruler(28, '-');
    const std::vector<std::string> head = {
        "Ostravel's Pondermill Engine", ruler, "Week #237", ruler, "#237 : Tumbril's Zavirezuz", ruler,
        "", "Loading", "Setting Audio Driver", "Set Audio Driver", "",
        "\tRequested Resolution : 800x600", "\tSetup Loaded", "", "Grabbing Previous Scores", "",
    };
    // Fatal on purpose: the loop indexes log by the length of head, and log.back() needs at least
    // one line.
    ASSERT_GE(log.size(), head.size() + 1);
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(log[i], head[i]) << "line " << i + 1;
    EXPECT_EQ(log.back(), "Finished Loading");
    for (const auto& l : log) EXPECT_NE(l, "\tReading Setup File");
    // The audio driver was chosen from the list: the last FREE entry.
    ASSERT_FALSE(AuxDrivers.empty());
    EXPECT_EQ(Upper(Left(AuxDrivers[Options[OptAudioDriver]], 4)), "FREE");
    EXPECT_TRUE(complete.Empty());
}

// A settings file and one completion record are in place before the first phase, so the start must
// read both.
TEST_F(StartupTest, SettingsFileLinesComeBeforeTheDriverLines) {
    std::ofstream(dir_ + "/Files/Setup.ini") << "[Graphics]\r\nFullscreen = False\r\nWidth=1024\r\n"
                                                "Height=768\r\nESS=1 ; slow\r\n";
    // The length is given because the bytes contain zeros: without it the string would end at the
    // first zero and the record would be cut short of its six bytes.
    std::ofstream(dir_ + "/Files/237/complete.dat", std::ios::binary)
        << std::string("\x13\x0C\xEA\x07\x00\x00", 6);
    FirstPhase();
    StartupTables();
    StartupSequence();
    CloseDebugLog();
    const auto log = Lines(dir_ + "/Files/Debug.txt");
    ASSERT_GE(log.size(), 14u);
    // The two settings lines take places 8 and 9, right after "Loading" at 7. They push "Setting
    // Audio Driver" from 8 to 10 and the resolution line from 11 to 13, compared with the start
    // that has no settings file.
    EXPECT_EQ(log[8], "\tReading Setup File");
    EXPECT_EQ(log[9], "\tAssuming Emergency Slow System values.");
    EXPECT_EQ(log[10], "Setting Audio Driver");
    EXPECT_EQ(log[13], "\tRequested Resolution : 1024x768");
    ASSERT_EQ(complete.Count(), 1u);
    EXPECT_EQ(complete.First()->day, 19);
    EXPECT_EQ(complete.First()->year, 2026);
}

// A leftover is a stored file's name with ".tmp" and then nothing or digits. The name ending in
// ".tmpx" fits neither form and must survive.
TEST_F(StartupTest, TemporariesOfKilledSavesAreRemoved) {
    const std::vector<std::string> stale = {"Files/Setup.ini.tmp", "Files/Setup.ini.tmp31337",
                                            "Files/237/scores.dat.tmp", "Files/237/complete.dat.tmp4242"};
    for (const auto& name : stale) std::ofstream(dir_ + "/" + name) << "half a save";
    std::ofstream(dir_ + "/Files/237/scores.dat.tmpx") << "not a temporary of ours";
    FirstPhase();
    StartupTables();
    StartupSequence();
    for (const auto& name : stale) EXPECT_EQ(FileType(dir_ + "/" + name), 0) << name;
    EXPECT_EQ(FileType(dir_ + "/Files/237/scores.dat.tmpx"), 1);
    CloseDebugLog();
    int lines = 0;
    // The comparison adds 1 for each line that holds the text. Setup.ini has two leftovers but
    // shares one line, so four removed files give three lines.
    for (const auto& l : Lines(dir_ + "/Files/Debug.txt"))
        lines += l.find("Removed the temporary file of an unfinished save") != std::string::npos;
    EXPECT_EQ(lines, 3);  // one per stored file
}

// The 300000 records of six bytes make 1.8 million bytes, enough for the request to arrive with
// the reading unfinished.
TEST_F(StartupTest, TerminateDuringAHugeCompletionFileEndsTheStartAndKeepsIt) {
    std::string bytes;
    for (int i = 0; i < 300000; ++i) bytes += std::string("\x07\x03\xDA\x07\x00\x00", 6);
    std::ofstream(dir_ + "/Files/237/complete.dat", std::ios::binary) << bytes;
    // Scores that may not have been read when the request comes: kept too.
    std::string scores = "5|Ann|0|100|0|0|0|0\r\n";
    // Thirty zeros follow the name line, parted by '|'; the last one closes the line with CRLF
    // instead.
    for (int k = 1; k <= 30; ++k) scores += k < 30 ? "0|" : "0\r\n";
    std::ofstream(dir_ + "/Files/237/scores.dat", std::ios::binary) << scores;
    FirstPhase();
    StartupTables();
    headless::OnDelay([](int) {});
    // Starts at a value other than the expected 0, so a start that runs through without calling
    // the exit fails the check below.
    int status = -1;
    // The request comes once loading has begun: the first read stops at it.
    headless::OnFlip([](int) { headless::Terminate(); });
    try {
        StartupSequence();
    } catch (const ExitCalled& e) {
        status = e.status;
    }
    headless::OnFlip(nullptr);
    headless::OnDelay(nullptr);
    EXPECT_EQ(status, 0);
    // Fewer records than the file holds proves that the reading was cut off. The byte comparisons
    // that follow then show that this partial list was not saved over the full files.
    EXPECT_LT(complete.Count(), 300000u);
    std::ifstream in(dir_ + "/Files/237/complete.dat", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    std::ifstream sc(dir_ + "/Files/237/scores.dat", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(sc), {}), scores);
}

// From 1000 to 3500 is a wait of 2500 ms. At most 260 sleeps means steps of nearly 10 ms or longer
// on average, and the clock may overshoot the deadline by 10 ms at most.
TEST_F(StartupTest, LoadingWaitSleepsAndEnds) {
    headless::SetTime(1000);
    int delays = 0;
    headless::OnDelay([&](int) { ++delays; });
    WaitLoading(3500);
    headless::OnDelay(nullptr);
    EXPECT_GE(MilliSecs(), 3500);
    EXPECT_LE(MilliSecs(), 3510);
    EXPECT_GT(delays, 0);
    EXPECT_LE(delays, 260);  // sleeps in steps, does not spin
    // A deadline already passed ends the wait at once.
    delays = 0;
    WaitLoading(MilliSecs() - 5);
    EXPECT_EQ(delays, 0);
}

// The request is raised from within the wait itself. The clock must still be below 2500
// afterwards, so the exit comes from the request and not from the deadline.
TEST_F(StartupTest, LoadingWaitAnswersTheTerminateRequest) {
    ASSERT_GE(OpenDebugLog("Debug.txt"), 0);
    headless::SetTime(0);
    headless::OnDelay([&](int ms) { if (ms >= 500) headless::Terminate(); });
    int status = -1;
    try {
        WaitLoading(2500);
    } catch (const ExitCalled& e) {
        status = e.status;
    }
    headless::OnDelay(nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_LT(MilliSecs(), 2500);
}

// The file name is cut off, and for a bundle also the MacOS, Contents and .app levels, giving the
// folder that holds the bundle. A program in the root keeps its slash, and a bare name without a
// slash gives an empty path.
TEST(AppFolder, ExecutableAndBundlePaths) {
    EXPECT_EQ(AppFolderOf("/opt/game/zavirezuz"), "/opt/game");
    EXPECT_EQ(AppFolderOf("/home/u/F/Game.app/Contents/MacOS/Game"), "/home/u/F");
    EXPECT_EQ(AppFolderOf("/zavirezuz"), "/");
    EXPECT_EQ(AppFolderOf("zavirezuz"), "");
}

}  // namespace
