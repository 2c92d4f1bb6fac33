// Display modes, opening, the terminate request and the clock.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// The tests drive the platform through its headless controls: they script modes, failures, flips
// and time, then check what the public calls report. Reset before each test matters because that
// state is global to the process.
class Display : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
};

TEST_F(Display, ModeList) {
    // Replaces the mode list. Indices start at 0, so three modes make 2 the last valid index and 3
    // the first bad one.
    headless::SetGraphicsModes({{1024, 768}, {1280, 1024}, {1440, 900}});
    ASSERT_EQ(CountGraphicsModes(), 3);
    int w, h, d, hz;
    EXPECT_EQ(GetGraphicsMode(2, w, h, d, hz), 1);
    EXPECT_EQ(w, 1440);
    EXPECT_EQ(h, 900);
    EXPECT_EQ(GetGraphicsMode(3, w, h, d, hz), 0);
    EXPECT_EQ(GetGraphicsMode(-1, w, h, d, hz), 0);
    EXPECT_EQ(GraphicsModeExists(1280, 1024, 32, 0), 1);
    // A depth of 0 matches any depth, while 16 finds nothing although the size is listed.
    EXPECT_EQ(GraphicsModeExists(1280, 1024, 0, 0), 1);
    EXPECT_EQ(GraphicsModeExists(1280, 1024, 16, 0), 0);
    EXPECT_EQ(GraphicsModeExists(800, 600, 32, 0), 0);
    // Reset drops the scripted list and brings back the default one.
    headless::Reset();
    EXPECT_GT(CountGraphicsModes(), 5);
}

TEST_F(Display, OpeningAndFailing) {
    EXPECT_EQ(Graphics(800, 600), 1);
    EXPECT_EQ(GraphicsWidth(), 800);
    EXPECT_EQ(Graphics(1600, 900, 32), 1);  // a full-screen mode that exists
    // A failed open also closes the display that was open before, hence the width of 0 afterwards.
    EXPECT_EQ(Graphics(1234, 567, 32), 0);  // one that does not
    EXPECT_EQ(GraphicsWidth(), 0);
    // The failure applies to one call only; the same request succeeds right after it.
    headless::FailNextGraphics();
    EXPECT_EQ(Graphics(800, 600), 0);
    EXPECT_EQ(Graphics(800, 600), 1);
    EXPECT_EQ(Graphics(0, 600), 0);
    EndGraphics();
    // A second close has nothing left to do and must be harmless.
    EndGraphics();
    EXPECT_EQ(GraphicsWidth(), 0);
}

TEST_F(Display, TerminateRequests) {
    EXPECT_EQ(AppTerminate(), 0);
    headless::Terminate();
    EXPECT_EQ(AppTerminate(), 1);
    headless::Reset();
    EXPECT_EQ(AppTerminate(), 0);
    // raise() returns only after the handler has run, so the request can be read on the next line.
    std::raise(SIGTERM);  // handled: the process goes on
    EXPECT_EQ(AppTerminate(), 1);
    // Cleared first so that the next check sees set_terminate() alone, and cleared again at the
    // end so that no request leaks into later tests.
    plat::clear_terminate();
    plat::set_terminate();
    EXPECT_EQ(AppTerminate(), 1);
    plat::clear_terminate();
}

TEST_F(Display, FlipHookScriptsFrames) {
    ASSERT_EQ(Graphics(640, 480), 1);
    std::vector<int> seen;
    // The hook receives the running flip number, starting at 1, whatever argument Flip gets. It
    // holds a reference to the local vector, so it must be removed before the test returns.
    headless::OnFlip([&](int n) { seen.push_back(n); });
    Flip(0);
    Flip(-1);
    Flip(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(headless::FlipCount(), 3);
    headless::Reset();
    Flip();
    EXPECT_EQ(seen.size(), 3u);  // the hook is gone
}

// Time moves only when told to: 0 + 16 = 16, a negative delay adds nothing, then + 1000 = 1016.
// SetTime may also move it backwards.
TEST_F(Display, ManualClock) {
    EXPECT_EQ(MilliSecs(), 0);
    Delay(16);
    EXPECT_EQ(MilliSecs(), 16);
    Delay(-5);
    EXPECT_EQ(MilliSecs(), 16);
    headless::AdvanceTime(1000);
    EXPECT_EQ(MilliSecs(), 1016);
    headless::SetTime(5);
    int calls = 0;
    // The delay hook runs after the clock has advanced: 5 + 10 = 15.
    headless::OnDelay([&](int now) {
        ++calls;
        EXPECT_EQ(now, 15);
    });
    Delay(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(Display, DateAndTimeText) {
    struct Case { int y, mo, d, h, mi, s; const char* date; const char* time; };
    const Case cases[] = {
        {2024, 1, 5, 9, 3, 7, "05 Jan 2024", "09:03:07"},
        {1999, 12, 31, 23, 59, 59, "31 Dec 1999", "23:59:59"},
        {2026, 6, 15, 0, 0, 0, "15 Jun 2026", "00:00:00"},
    };
    for (const auto& c : cases) {
        headless::SetDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(CurrentDate(), c.date);
        EXPECT_EQ(CurrentTime(), c.time);
        // The combined call must agree with the two separate ones.
        std::string d, t;
        CurrentDateTime(d, t);
        EXPECT_EQ(d, c.date);
        EXPECT_EQ(t, c.time);
    }
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m) {
        headless::SetDateTime(2020, m, 1, 0, 0, 0);
        // The day is padded to two digits, so the month name starts at offset 3, as in "01 Jan
        // 2020".
        EXPECT_EQ(CurrentDate().substr(3, 3), months[m - 1]);
    }
}

}  // namespace
