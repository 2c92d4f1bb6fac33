// The whole program's images, fonts and sounds over repeated display
// openings ("Apply") and pause menus, headless with the generated data
// folder: the live handles stay where the first opening left them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/display.h"
#include "framework/keycodes.h"
#include "framework/log.h"
#include "framework/pause.h"
#include "main/startup.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/live_handles.h"
#include "tests/support/scratch_folder.h"

namespace {

class Reopen : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string files = std::string(TEST_BINARY_DIR) + "/Files";
        if (FileType(files + "/237/gritty.png") != 1) GTEST_SKIP() << "no generated Files/ in the build folder";
        std::filesystem::copy(files, scratch_ / "Files", std::filesystem::copy_options::recursive);
        for (const char* f : {"Setup.ini", "Debug.txt", "237/scores.dat", "237/complete.dat", "237/crash.dat"})
            std::filesystem::remove(scratch_ / ("Files/" + std::string(f)));
        scratch_.Enter();
        headless::Reset();
        headless::SetDateTime(2026, 12, 19, 10, 0, 0);
        FirstPhase();
        StartupTables();
        StartupSequence();
    }
    void TearDown() override {
        headless::OnFlip(nullptr);
        CloseDebugLog();
        headless::Reset();
    }
    ScratchFolder scratch_{"main_reopen_"};
};

TEST_F(Reopen, ApplyLeavesTheLiveHandlesWhereTheFirstOpeningLeftThem) {
    const LiveHandles once = LiveNow();
    // The generated folder's fonts, pictures and sound effects are all in.
    EXPECT_GT(once.images, 20);
    EXPECT_GT(once.fonts, 29);
    EXPECT_GT(once.sounds, 20);
    for (int n = 1; n <= 10; ++n) {
        ChangeRes();
        ASSERT_EQ(LiveNow(), once) << "after " << n << " reopenings";
    }
}

TEST_F(Reopen, PauseMenusLeaveNoImageBehind) {
    const LiveHandles once = LiveNow();
    // Space goes down on every other frame: each menu takes "Continue".
    headless::OnFlip([](int flip) {
        if (flip % 2) headless::KeyPress(VkSpace);
        else headless::KeyRelease(VkSpace);
    });
    for (int n = 1; n <= 100; ++n) {
        ASSERT_EQ(PauseMe(), PauseContinue) << n;
        ASSERT_EQ(LiveNow(), once) << "after " << n << " pause menus";
    }
}

}  // namespace
