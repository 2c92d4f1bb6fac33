#include "framework/enginetest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/hooks.h"
#include "framework/keycodes.h"
#include "framework/log.h"
#include "framework/pause.h"
#include "framework/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/framework/week_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(EngineBudget, TableOfBestLoads) {
    struct Case { int best, main, glow, part; bool slow; };
    const Case cases[] = {
        {0, 1000, 500, 250, true},        {1000, 1000, 500, 250, true},
        {1500, 1000, 600, 300, true},     {2000, 1000, 800, 400, true},
        {2500, 1000, 1000, 500, false},   {3000, 1200, 1200, 600, false},
        {19500, 7800, 7800, 3900, false}, {20000, 8000, 8000, 4000, false},
    };
    for (const auto& c : cases) {
        const EngineBudget b = BudgetForLoad(c.best);
        EXPECT_EQ(b.mainSprites, c.main) << c.best;
        EXPECT_EQ(b.glowSprites, c.glow) << c.best;
        EXPECT_EQ(b.particles, c.part) << c.best;
        EXPECT_EQ(b.slow, c.slow) << c.best;
    }
}

// Runs the engine test on the headless backend with scripted frame times:
// frameTime(load) gives the milliseconds each frame of that load takes
// (15 when unset, the frame routine's own wait).
class EngineTestRun : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        folder = std::make_unique<ScratchWeekFolder>("fwui_engine_", true);
        dir = folder->dir;
        Graphics(1280, 960, 0, 60, 0);
        JScrw = 1280;
        JScrh = 960;
        MyScrw = 1280;
        MyScrh = 960;
        SetVirtualResolution(1280, 960);
        SetDefaults();
        CommonIcons = CreateImage(16, 16, 64, MASKEDIMAGE);
        logo = CreateImage(64, 64, 1, MASKEDIMAGE);
        BwLogo = CreateImage(64, 64, 1, MASKEDIMAGE);
        InGame = 0;
        OptionScreen = 0;
        optin = -300;
        FramesPerSec = 0;
        frameavg = 0;
        SkipDraw = 0;
        LastFrame = MilliSecs();
        frames = 0;
        headless::OnFlip([this](int flip) {
            if (sprites.size() < 3) sprites.push_back(CountSprites());
            if (onFlip) onFlip(flip);
            headless::ClearDraws();
        });
        delays = 0;
        headless::OnDelay([this](int) {
            if (++delays > 2000000) throw std::runtime_error("wait did not end");
            if (onDelay) onDelay();
            // The first sleep of a frame's wait: the frame starts here.
            if (MilliSecs() - LastFrame == 1) {
                ++frames;
                const int load = 500 * ((frames - 1) / 8 + 1);
                const int t = frameTime ? frameTime(load) : 15;
                headless::AdvanceTime(t - 1);
            }
        });
    }
    void TearDown() override {
        headless::OnFlip(nullptr);
        headless::OnDelay(nullptr);
        CloseDebugLog();
        InGame = 0;
        folder.reset();
    }

    static int CountSprites() {
        int n = 0;
        for (const auto& d : headless::Draws()) {
            n += d.kind == headless::DrawCall::Image && d.image == CommonIcons;
        }
        return n;
    }

    std::vector<std::string> LogLines() {
        CloseDebugLog();
        std::ifstream in(dir / "Debug.txt", std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    static std::vector<std::string> Results(int target, int main, int glow, int part) {
        return {"",
                "Engine Test Results",
                "",
                "\tMaximum Sprites Allowed for " + std::to_string(target) + " Frames Per Second",
                "\tMain sprites : " + std::to_string(main),
                "\tGlowy Sprites : " + std::to_string(glow),
                "\tParticles : " + std::to_string(part),
                ""};
    }

    std::unique_ptr<ScratchWeekFolder> folder;
    fs::path dir;
    int frames = 0;
    int delays = 0;
    std::vector<int> sprites;
    std::function<int(int)> frameTime;
    std::function<void(int)> onFlip;
    std::function<void()> onDelay;
};

TEST_F(EngineTestRun, FastMachineHoldsEveryLoad) {
    AimFor(60, 2);
    EXPECT_EQ(frames, 320);
    EXPECT_EQ(DrawMax[1], 8000);
    EXPECT_EQ(DrawMax[2], 8000);
    EXPECT_EQ(DrawMax[3], 4000);
    EXPECT_EQ(UseFPS, 60);
    EXPECT_EQ(Options[OptSlowSystem], 0);
    EXPECT_EQ(DebugMode, 0);
    ASSERT_GE(sprites.size(), 2u);
    EXPECT_EQ(sprites[0], 501);  // a load draws load + 1 sprites
    EXPECT_EQ(sprites[2], 501);
    std::vector<std::string> expected = {"Starting Engine Test", "Aiming for 60,2", "Test Complete"};
    for (auto& l : Results(60, 8000, 8000, 4000)) expected.push_back(l);
    expected.push_back("");
    EXPECT_EQ(LogLines(), expected);
}

TEST_F(EngineTestRun, SlowAtTheFirstJudgedLoad) {
    frameTime = [](int load) { return load >= 1000 ? 50 : 15; };  // 20 frames per second
    AimFor(60, 2);
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(DrawMax[1], 1000);
    EXPECT_EQ(DrawMax[2], 500);
    EXPECT_EQ(DrawMax[3], 250);
    EXPECT_EQ(UseFPS, 30);
    EXPECT_EQ(Options[OptSlowSystem], 1);
    std::vector<std::string> expected = {"Starting Engine Test", "Aiming for 60,2", "Test Complete"};
    for (auto& l : Results(60, 0, 0, 0)) expected.push_back(l);
    expected.push_back("Settings Overwritten, Set to Default Lower Limits at 30fps.");
    expected.push_back("");
    EXPECT_EQ(LogLines(), expected);
}

TEST_F(EngineTestRun, RateExactlyTargetMinusTwoRecordsTheLoadAndStops) {
    // 17 ms frames settle the average at 58 within a load's 8 frames.
    frameTime = [](int load) { return load >= 1500 ? 17 : 15; };
    AimFor(60, 2);
    EXPECT_EQ(FramesPerSec, 58);
    EXPECT_EQ(frames, 24);
    const auto lines = LogLines();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[7], "\tMain sprites : 600");
    EXPECT_EQ(DrawMax[1], 1000);
    EXPECT_EQ(DrawMax[2], 600);
    EXPECT_EQ(DrawMax[3], 300);
    EXPECT_EQ(Options[OptSlowSystem], 1);
}

TEST_F(EngineTestRun, TheFirstLoadIsNeverJudged) {
    frameTime = [](int load) { return load == 500 || load >= 2500 ? 50 : 15; };
    AimFor(60, 2);
    EXPECT_EQ(frames, 40);
    const auto lines = LogLines();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[7], "\tMain sprites : 800");
    EXPECT_EQ(DrawMax[1], 1000);
    EXPECT_EQ(DrawMax[2], 800);
    EXPECT_EQ(DrawMax[3], 400);
}

TEST_F(EngineTestRun, SlowSystemModeAimsForThirty) {
    Options[OptSlowSystem] = 1;
    frameTime = [](int load) { return load >= 3000 ? 40 : 15; };  // 25 frames per second
    AimFor(60, 2);
    EXPECT_EQ(UseFPS, 30);
    EXPECT_EQ(DrawMax[1], 1000);
    EXPECT_EQ(DrawMax[2], 1000);
    EXPECT_EQ(DrawMax[3], 500);
    EXPECT_EQ(Options[OptSlowSystem], 1);
    EXPECT_EQ(frames, 48);
    std::vector<std::string> expected = {"Starting Engine Test", "Aiming for 30,2", "Test Complete"};
    for (auto& l : Results(30, 1000, 1000, 500)) expected.push_back(l);
    expected.push_back("Settings Overwritten, Set to Default Lower Limits at 30fps.");
    expected.push_back("");
    EXPECT_EQ(LogLines(), expected);
}

// A game's frame in which "Apply" is clicked on the open panel: the display
// change runs the engine test inside that frame, as the game's own image
// loading does.
class EngineTestInAGame : public EngineTestRun {
protected:
    void SetUp() override {
        EngineTestRun::SetUp();
        std::filesystem::create_directories(dir / "Common");
        headless::SetGraphicsModes({{800, 600}, {1280, 960}, {1600, 900}});
        FirstRun = 1;
        hook::LoadGame = [] { return AimFor(60, 2); };
        InGame = 1;
        GameStart = 5000;
    }
    void TearDown() override {
        ResetHooks();
        FirstRun = 0;
        OptionScreen = 0;
        optin = -300;
        mx = my = 0;
        EngineTestRun::TearDown();
    }
    // Clicks "Apply" on the fully open panel in a game's frame; returns the
    // frame routine's pause result, which ends the game when it is 99.
    int ApplyInAGameFrame() {
        OptionScreen = 1;
        optin = 20;
        Options[OptResolution] = 2;
        Options[OptWidth] = 1280;
        Options[OptHeight] = 960;
        mx = 30;
        my = optin + 266;  // "Apply" of the open panel
        headless::MouseButton(1, true);
        headless::MouseButton(1, false);
        return fps(UseFPS, 0, 0);
    }
    static int Count(const std::vector<std::string>& lines, const std::string& l) {
        int n = 0;
        for (const auto& x : lines) n += x == l;
        return n;
    }
};

TEST_F(EngineTestInAGame, QuitInAPauseMenuOpenedByTheTestDoesNotEndTheGame) {
    // Esc goes down in the second frame of the test; the menu opens in the
    // third, waits for Esc to go up, then Up lights "Quit" and Space takes it.
    int menuFlips = 0, testFlipsBefore = 0;
    bool quitLitWhenTaken = false, inGameDuringMenu = false;
    int gameStartDuringMenu = 0;
    onFlip = [&](int flip) {
        if (flip == 2) headless::KeyPress(VkEsc);
        if (InGame != 2) {
            if (menuFlips == 0) testFlipsBefore = flip;
            return;
        }
        inGameDuringMenu = true;
        gameStartDuringMenu = GameStart;
        ++menuFlips;
        for (const auto& d : headless::Draws()) {
            const bool yellow = d.r == 255 && d.g == 255 && d.b == 0;
            if (d.kind == headless::DrawCall::Text && d.text == "Quit" && yellow && menuFlips == 4)
                quitLitWhenTaken = true;
        }
        if (menuFlips == 1) headless::KeyPress(VkUp);
        if (menuFlips == 2) headless::KeyRelease(VkUp);
        if (menuFlips == 3) headless::KeyPress(VkSpace);
        if (menuFlips == 4) headless::KeyRelease(VkSpace);
        if (menuFlips > 100) throw std::runtime_error("menu did not close");
    };
    onDelay = [] {
        if (InGame == 2) headless::KeyRelease(VkEsc);  // let go once the menu waits for it
    };
    const int t0 = MilliSecs();
    EXPECT_EQ(ApplyInAGameFrame(), PauseNone);  // the game's frame: the game goes on
    EXPECT_TRUE(inGameDuringMenu);
    EXPECT_EQ(testFlipsBefore, 2);
    EXPECT_EQ(menuFlips, 4);
    EXPECT_TRUE(quitLitWhenTaken);
    EXPECT_EQ(InGame, 1);
    EXPECT_EQ(gameStartDuringMenu, 5000);
    // The pause moved the game's start on by its length.
    EXPECT_GT(GameStart, 5000);
    EXPECT_LT(GameStart, 5000 + (MilliSecs() - t0));
    // The test went on after the menu and ran all its loads.
    const auto lines = LogLines();
    EXPECT_EQ(Count(lines, "Starting Engine Test"), 1);
    EXPECT_EQ(Count(lines, "Test Complete"), 1);
    EXPECT_EQ(Count(lines, "\tMain sprites : 8000"), 1);
    EXPECT_EQ(DrawMax[1], 8000);
    EXPECT_EQ(UseFPS, 60);
}

TEST_F(EngineTestInAGame, ApplyAgainDuringTheTestRunsAChangeInsideIt) {
    // "Apply" is clicked again, with another display size chosen, on the
    // panel as it slides out over the test: the pointer goes there at the
    // second flip, so the third frame latches it, and the click comes at the
    // third, so the fourth frame's run of the panel (at -108) takes it.
    int depth = 0;
    onFlip = [&](int flip) {
        if (flip == 2) headless::MouseMoveTo(30, -108 + 266);  // 1280 x 960 at one pixel a unit
        if (flip != 3) return;
        Options[OptResolution] = 3;
        Options[OptWidth] = 1600;
        Options[OptHeight] = 900;
        headless::MouseButton(1, true);
        headless::MouseButton(1, false);
        ++depth;
    };
    EXPECT_EQ(ApplyInAGameFrame(), PauseNone);
    EXPECT_EQ(depth, 1);
    const auto lines = LogLines();
    EXPECT_EQ(Count(lines, "Applying Graphical Settings"), 2);
    EXPECT_EQ(Count(lines, "Starting Engine Test"), 2);
    EXPECT_EQ(Count(lines, "Test Complete"), 2);
    // Nested: the second test starts and completes inside the first.
    std::vector<std::string> order;
    for (const auto& l : lines)
        if (l == "Starting Engine Test" || l == "Test Complete") order.push_back(l);
    EXPECT_EQ(order, (std::vector<std::string>{"Starting Engine Test", "Starting Engine Test", "Test Complete",
                                               "Test Complete"}));
    // The display of the nested change stays, and the outer test's results
    // replace the nested one's.
    EXPECT_EQ(GraphicsWidth(), 1600);
    EXPECT_EQ(GraphicsHeight(), 900);
    EXPECT_EQ(JScrw, 1600);
    EXPECT_EQ(JScrh, 900);
    EXPECT_EQ(Options[OptWidth], 1600);
    EXPECT_EQ(DrawMax[1], 8000);
    EXPECT_EQ(InGame, 1);
    EXPECT_EQ(OptionScreen, 0);
    EXPECT_EQ(FileType(dir / "237" / "crash.dat"), 0);
    EXPECT_EQ(fs::current_path(), dir / "237");
    const std::string ini = [&] {
        std::ifstream in(dir / "Setup.ini", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }();
    EXPECT_NE(ini.find("1600"), std::string::npos) << ini;
}

}  // namespace
