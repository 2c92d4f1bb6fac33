/*
 * Checks how a requested display size becomes an open window: the platform's modes are filtered
 * into a list, the request is looked up there, a virtual resolution is chosen by shape, and
 * ChangeRes opens the result. Each test scripts the headless modes and the Options entries first,
 * calls the code, then reads back the globals, the debug log and the marker file crash.dat. The
 * later tests make openings fail in turn to follow the fallbacks: the last working mode, an 800 x
 * 600 window, then exit with status 1.
 */
#include "framework/exitseq.h"
#include "fwcore_fixture.h"

using namespace fwtest;

namespace {

class Display : public FwCore {};

// These counters outlive a single test, so a test that reads them sets them to zero first.
int gameLoads = 0, scoreLoads = 0;
int CountGameLoad() { ++gameLoads; return 0; }
int CountScoreLoad() { ++scoreLoads; return 0; }

TEST_F(Display, ModeFilterKeepsListedShapesOnceInOrder) {
    // The repeated 1024 x 768 is kept once. 1280 x 1024 (5:4) and 1360 x 768 (ratio 1.771, against
    // 1.778 for 16:9) are dropped, which leaves five entries in the platform's order.
    headless::SetGraphicsModes({{1024, 768}, {1024, 768}, {1280, 1024}, {1440, 900}, {1360, 768},
                                {1366, 768}, {1280, 800}, {640, 480}});
    Options[OptWidth] = 1440;
    Options[OptHeight] = 900;
    BuildResolutionList();
    ASSERT_EQ(MostResses, 5);
    // The list counts from 1, so element 0 is a filler that the loop never compares.
    int w[] = {0, 1024, 1440, 1366, 1280, 640}, h[] = {0, 768, 900, 768, 800, 480};
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(ResolutionW[s], w[s]) << s;
        EXPECT_EQ(ResolutionH[s], h[s]) << s;
    }
    // The requested 1440 x 900 is the second entry that survived the filter, although it came
    // fourth from the platform.
    EXPECT_EQ(Options[OptResolution], 2);
    EXPECT_EQ(MyScrw, 1440);
    EXPECT_EQ(MyScrh, 900);
    // Rebuilt from scratch on every call.
    headless::SetGraphicsModes({{800, 600}});
    BuildResolutionList();
    EXPECT_EQ(MostResses, 1);
}

TEST_F(Display, ShapeTests) {
    // 1366 x 768 is not exactly 16:9 but is close enough to pass, while 1360 x 768 is not. The
    // width 2147483647 is the largest 32-bit int, so multiplying it by a ratio term in that type
    // would overflow.
    struct Case { int w, h; bool listed; } cases[] = {
        {1366, 768, true}, {1280, 800, true}, {1024, 768, true}, {1920, 1080, true},
        {1280, 1024, false}, {1360, 768, false}, {0, 0, true}, {2147483647, 5, false}};
    for (auto& c : cases) EXPECT_EQ(ListedShape(c.w, c.h), c.listed) << c.w << "x" << c.h;
}

TEST_F(Display, VirtualResolutionTable) {
    // 16:9 shapes map to 1600 x 900 and 16:10 to 1440 x 900. Everything else here, 5:4 included,
    // falls back to 1280 x 960 and logs nothing.
    struct Case { int w, h, jw, jh, wide; const char* line; } cases[] = {
        {1366, 768, 1600, 900, 1, "\tWidescreen mode!"},
        {1920, 1080, 1600, 900, 1, "\tWidescreen mode!"},
        {1440, 900, 1440, 900, 1, "\tWidescreen mode B (10:16)!"},
        {1280, 800, 1440, 900, 1, "\tWidescreen mode B (10:16)!"},
        {1024, 768, 1280, 960, 0, ""},
        {1280, 1024, 1280, 960, 0, ""},
        {800, 600, 1280, 960, 0, ""},
    };
    for (auto& c : cases) {
        // Reopening the log for each case starts it empty, so the line count below belongs to this
        // case alone.
        OpenDebugLog(data + "/Debug.txt");
        MyScrw = c.w;
        MyScrh = c.h;
        // 7 is neither result, so a branch that forgot to write the flag would show up in both the
        // wide and the plain cases.
        Options[OptWidescreen] = 7;
        ChooseVirtualResolution();
        EXPECT_EQ(JScrw, c.jw) << c.w;
        EXPECT_EQ(JScrh, c.jh) << c.w;
        EXPECT_EQ(Options[OptWidescreen], c.wide) << c.w;
        auto lines = LogLines();
        if (*c.line) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], c.line);
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

TEST_F(Display, OpensTheRequestedListedMode) {
    headless::SetGraphicsModes({{1024, 768}, {1024, 768}, {1280, 1024}, {1440, 900}});
    hook::LoadGame = CountGameLoad;
    gameLoads = 0;
    Options[OptWidth] = 1440;
    Options[OptHeight] = 900;
    Options[OptEngine] = 1;  // a file that asked for DX9
    ChangeRes();
    EXPECT_EQ(Options[OptResolution], 2);
    EXPECT_EQ(GraphicsWidth(), 1440);
    EXPECT_EQ(GraphicsHeight(), 900);
    EXPECT_EQ(JScrw, 1440);
    EXPECT_EQ(JScrh, 900);
    EXPECT_FLOAT_EQ(VirtualResolutionWidth(), 1440);
    EXPECT_FLOAT_EQ(VirtualResolutionHeight(), 900);
    EXPECT_EQ(Options[OptWidescreen], 1);
    EXPECT_EQ(Options[OptEngine], 0);
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(FirstRun, 1);
    EXPECT_EQ(FileType("crash.dat"), 0);
}

TEST_F(Display, UnlistedRequestKeepsThePreviousSize) {
    headless::SetGraphicsModes({{1024, 768}, {1280, 1024}, {1440, 900}});
    // The platform offers 1280 x 1024, but its shape keeps it out of the list, so the request is
    // refused. No earlier mode has been opened, and the size kept is 800 x 600 with list index 0,
    // meaning no entry.
    Options[OptWidth] = 1280;
    Options[OptHeight] = 1024;
    ChangeRes();
    EXPECT_EQ(GraphicsWidth(), 800);
    EXPECT_EQ(GraphicsHeight(), 600);
    EXPECT_EQ(Options[OptWidth], 800);
    EXPECT_EQ(Options[OptHeight], 600);
    EXPECT_EQ(Options[OptResolution], 0);
    EXPECT_EQ(JScrw, 1280);
    EXPECT_EQ(JScrh, 960);
    // Later, a listed size; then an unlisted one keeps that size.
    Options[OptWidth] = 1024;
    Options[OptHeight] = 768;
    ChangeRes();
    EXPECT_EQ(GraphicsWidth(), 1024);
    // The height stays 768, so the request is 333 x 768; both options must return to the size that
    // is open.
    Options[OptWidth] = 333;
    ChangeRes();
    EXPECT_EQ(GraphicsWidth(), 1024);
    EXPECT_EQ(Options[OptWidth], 1024);
    EXPECT_EQ(Options[OptHeight], 768);
}

TEST_F(Display, FullScreenWithoutAModeOpensAWindowAndSaysSo) {
    headless::SetGraphicsModes({{1024, 768}});
    Options[OptFullscreen] = 1;
    Options[OptWidth] = 1024;
    Options[OptHeight] = 768;
    // Whether the backend reports a full-screen mode at some colour depth decides which outcome is
    // right, so the test asks it first and accepts either branch.
    bool anyDepth = GraphicsModeExists(1024, 768, 32, 0) || GraphicsModeExists(1024, 768, 24, 0) ||
                    GraphicsModeExists(1024, 768, 16, 0);
    ChangeRes();
    // The player's wish for full screen is kept even when a window had to be opened.
    EXPECT_EQ(Options[OptFullscreen], 1);
    auto lines = LogLines();
    // What the opening says besides naming the assets this data folder lacks.
    std::vector<std::string> said;
    comments.ForEach([&said](const std::shared_ptr<ment>& c) {
        // rfind with position 0 matches only at the start of the text, so a message that merely
        // contains these words is still collected.
        if (c->txt.rfind("Could not load ", 0) != 0) said.push_back(c->txt);
    });
    if (anyDepth) {
        EXPECT_TRUE(said.empty());
        EXPECT_FALSE(Contains(lines, "\tResolution : 1024x768,0"));
    } else {
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(comments.First()->txt, "Can't set to fullscreen in this resolution.");
        EXPECT_EQ(comments.First()->c, 1);
        EXPECT_TRUE(Contains(lines, "\tResolution : 1024x768,0"));
    }
}

TEST_F(Display, LeftoverMarkerIsRemoved) {
    WriteAll(week + "/crash.dat", "old");
    ChangeRes();
    EXPECT_FALSE(std::filesystem::exists(week + "/crash.dat"));
    // canonical resolves symbolic links, so the comparison also holds if the folder's path goes
    // through one.
    EXPECT_EQ(CurrentDir(), std::filesystem::canonical(week).string());
}

TEST_F(Display, ReopeningLogsItAndKeepsTheScoreTable) {
    headless::SetGraphicsModes({{1024, 768}, {1280, 800}});
    hook::LoadScores = CountScoreLoad;
    hook::LoadGame = CountGameLoad;
    scoreLoads = gameLoads = 0;
    WriteAll(week + "/scores.dat", "");
    ChangeRes();
    int flips = headless::FlipCount();
    Options[OptWidth] = 1280;
    Options[OptHeight] = 800;
    ChangeRes();
    EXPECT_EQ(headless::FlipCount(), flips);  // no second splash
    // Images are loaded again with each opening, but the scores are read just once; a second read
    // would replace the table held in memory.
    EXPECT_EQ(scoreLoads, 1);
    EXPECT_EQ(gameLoads, 2);
    EXPECT_EQ(JScrw, 1440);
    auto lines = LogLines();
    EXPECT_EQ(Count(lines, "\tChanged Graphics Mode ingame."), 1);
    EXPECT_EQ(Count(lines, "Applying Graphical Settings"), 2);
}

TEST_F(Display, FailedOpeningFallsBackToTheLastModeThenAWindow) {
    headless::SetGraphicsModes({{1024, 768}, {1280, 800}, {1600, 900}});
    Options[OptWidth] = 1024;
    Options[OptHeight] = 768;
    ChangeRes();
    ASSERT_EQ(GraphicsWidth(), 1024);

    // The new mode fails: the last mode that worked opens again.
    Options[OptWidth] = 1280;
    Options[OptHeight] = 800;
    // The number is how many openings in a row fail. With 1, the requested mode fails and the
    // retry with the last mode succeeds.
    headless::FailNextGraphics(1);
    OpenDebugLog(data + "/Debug.txt");
    ChangeRes();
    EXPECT_EQ(GraphicsWidth(), 1024);
    EXPECT_EQ(GraphicsHeight(), 768);
    EXPECT_EQ(Options[OptWidth], 1024);
    EXPECT_EQ(Options[OptHeight], 768);
    EXPECT_EQ(JScrw, 1280);  // virtual resolution of the mode that opened
    auto lines = LogLines();
    EXPECT_TRUE(Contains(lines, "\tCould not open the display at 1280x800,0"));
    EXPECT_TRUE(Contains(lines, "\tFalling back to the last mode : 1024x768,0"));

    // Both fail: an 800 x 600 window.
    Options[OptWidth] = 1600;
    Options[OptHeight] = 900;
    // Two failures use up both the new mode and the last one, so the third attempt, the window, is
    // the one that opens.
    headless::FailNextGraphics(2);
    OpenDebugLog(data + "/Debug.txt");
    ChangeRes();
    EXPECT_EQ(GraphicsWidth(), 800);
    EXPECT_EQ(GraphicsHeight(), 600);
    EXPECT_EQ(Options[OptWidth], 800);
    lines = LogLines();
    EXPECT_TRUE(Contains(lines, "\tFalling back to an 800x600 window"));
    EXPECT_FALSE(std::filesystem::exists(week + "/crash.dat"));
}

TEST_F(Display, FirstOpeningFailureOpensAWindow) {
    headless::SetGraphicsModes({{1024, 768}});
    Options[OptWidth] = 1024;
    Options[OptHeight] = 768;
    // Nothing has opened before, so there is no last mode to retry and a single failure leads
    // straight to the window.
    headless::FailNextGraphics(1);
    ChangeRes();
    EXPECT_EQ(GraphicsWidth(), 800);
    EXPECT_EQ(MyScrw, 800);
    auto lines = LogLines();
    EXPECT_TRUE(Contains(lines, "\tCould not open the display at 1024x768,0"));
    EXPECT_TRUE(Contains(lines, "\tFalling back to an 800x600 window"));
}

}  // namespace

namespace {

struct ExitStatus {
    int status;
};
// Stands in for the process exit. It has to leave by throwing: callers don't expect a return, and
// the exception carries the status out of ChangeRes while the test program keeps running.
[[noreturn]] void ThrowStatus(int status) { throw ExitStatus{status}; }

// No mode opens at all (no display): a message on stderr and status 1
// instead of running on without a window.
TEST_F(Display, NoDisplayAtAllEndsWithStatusOne) {
    headless::SetGraphicsModes({{1024, 768}});
    Options[5] = 1024;
    Options[6] = 768;
    // Three covers the longest chain of attempts: new mode, last mode, window.
    headless::FailNextGraphics(3);
    auto oldExit = ExitProcess;
    ExitProcess = ThrowStatus;
    testing::internal::CaptureStderr();
    // -1 stays in place if ChangeRes returns without asking to exit, so the check for 1 then
    // fails.
    int status = -1;
    try {
        ChangeRes();
    } catch (const ExitStatus& e) {
        status = e.status;
    }
    const std::string err = testing::internal::GetCapturedStderr();
    ExitProcess = oldExit;
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("No display could be opened"), std::string::npos) << err;
}

}  // namespace
