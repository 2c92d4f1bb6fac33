#include "framework/keycodes.h"
#include "framework/optionpanel.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/hooks.h"
#include "framework/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/framework/week_folder.h"

namespace fs = std::filesystem;

namespace {

class OptionPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        Graphics(1280, 960, 0, 60, 0);
        SetVirtualResolution(1280, 960);
        JScrw = 1280;
        JScrh = 960;
        SetDefaults();
        AuxDrivers.clear();  // the drivers' own line lists them
        DriverGiven = 0;
        CommonIcons = CreateImage(16, 16, 64, MASKEDIMAGE);
        CommonIconsF = CreateImage(16, 16, 64, MASKEDIMAGE);
        for (int c = 1; c <= 3; ++c) DrawMax[c] = 1000;
        SkipDraw = 0;
        optin = -300;
        OptionScreen = 0;
        mh1 = mh2 = 0;
        mx = my = -1000;
        AvailablePlayers = 4;
        MouseInput = 0;
        StickCount = 0;
        for (int j = 0; j < 5; ++j) Stick[j].on = 0;
        MostResses = 3;
        const int w[4] = {0, 800, 1280, 1600}, h[4] = {0, 600, 960, 900};
        for (int i = 0; i < 4; ++i) {
            ResolutionW[i] = w[i];
            ResolutionH[i] = h[i];
        }
        Options[OptResolution] = 1;
        Options[OptWidth] = 800;
        Options[OptHeight] = 600;
        headless::ClearDraws();
    }
    void TearDown() override {
        optin = -300;
        OptionScreen = 0;
        mh1 = mh2 = 0;
        mx = my = 0;
        StickCount = 0;
        ResetHooks();
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> t;
        for (const auto& d : headless::Draws()) {
            if (d.kind == headless::DrawCall::Text) t.push_back(d.text);
        }
        return t;
    }
    static bool Drew(const std::string& text) {
        for (const auto& t : Texts()) {
            if (t == text) return true;
        }
        return false;
    }
    // Puts the pointer over a point of the panel in virtual units.
    static void Point(int x, int y) {
        mx = x;
        my = y;
    }
};

TEST_F(OptionPanelTest, SlidesInAndOutInTenRuns) {
    OptionScreen = 1;
    std::vector<int> seen;
    for (int i = 0; i < 11; ++i) {
        Option();
        seen.push_back(optin);
    }
    const std::vector<int> opening = {-268, -236, -204, -172, -140, -108, -76, -44, -12, 20, 20};
    EXPECT_EQ(seen, opening);
    OptionScreen = 0;
    seen.clear();
    for (int i = 0; i < 11; ++i) {
        Option();
        seen.push_back(optin);
    }
    const std::vector<int> closing = {-12, -44, -76, -108, -140, -172, -204, -236, -268, -300, -300};
    EXPECT_EQ(seen, closing);
}

TEST_F(OptionPanelTest, ReversesInMidSlide) {
    OptionScreen = 1;
    for (int i = 0; i < 4; ++i) Option();
    EXPECT_EQ(optin, -172);
    OptionScreen = 0;
    Option();
    EXPECT_EQ(optin, -204);
    OptionScreen = 1;
    Option();
    EXPECT_EQ(optin, -172);
}

TEST_F(OptionPanelTest, HiddenPanelDrawsNothingButTakesTheClicks) {
    headless::MouseButton(1, true);
    headless::MouseButton(1, false);
    Option();
    EXPECT_EQ(mh1, 1);
    EXPECT_TRUE(headless::Draws().empty());
    mh1 = MouseHit(1);  // the frame routine's latch
    Option();
    EXPECT_EQ(mh1, 0);
}

TEST_F(OptionPanelTest, ClicksCountFromTheFrameRoutinesLatch) {
    OptionScreen = 1;
    optin = 20;
    Options[OptFullscreen] = 0;
    Point(30, 30 + optin + 16);  // the window button
    mh1 = MouseHit(1);
    Option();
    EXPECT_EQ(Options[OptFullscreen], 0);
    // Pressed after the panel counted, before the frame routine's latch: the
    // latch takes it, and the next run replaces the latch's count with the
    // presses made since.
    headless::MouseButton(1, true);
    headless::MouseButton(1, false);
    mh1 = MouseHit(1);
    mh2 = MouseHit(2);
    ASSERT_EQ(mh1, 1);
    Option();
    EXPECT_EQ(mh1, 0);
    EXPECT_EQ(Options[OptFullscreen], 0);
    // Pressed after the latch: the next run takes it, once.
    mh1 = MouseHit(1);
    headless::MouseButton(1, true);
    headless::MouseButton(1, false);
    Option();
    EXPECT_EQ(Options[OptFullscreen], 1);
    mh1 = MouseHit(1);
    Option();
    EXPECT_EQ(Options[OptFullscreen], 1);
}

TEST_F(OptionPanelTest, VolumesSnapWhileShown) {
    struct Case { int in, out; };
    const Case cases[] = {{0, 0}, {1, 0}, {5, 0}, {6, 6}, {50, 50}, {94, 94}, {95, 100},
                          {100, 100}, {150, 100}, {-20, 0}};
    for (const auto& c : cases) EXPECT_EQ(SnapVolume(c.in), c.out) << c.in;

    Options[OptMaster] = 3;
    Options[OptSound] = 95;
    Options[OptMusic] = 50;
    Option();  // hidden: nothing snaps
    EXPECT_EQ(Options[OptMaster], 3);
    OptionScreen = 1;
    Option();
    EXPECT_EQ(Options[OptMaster], 0);
    EXPECT_EQ(Options[OptSound], 100);
    EXPECT_EQ(Options[OptMusic], 50);
}

TEST_F(OptionPanelTest, QualityLabels) {
    EXPECT_STREQ(QualityLabel(600), "Small (Bit blurry)");
    EXPECT_STREQ(QualityLabel(899), "Small (Bit blurry)");
    EXPECT_STREQ(QualityLabel(900), "Native (Crisp, Clear)");
    EXPECT_STREQ(QualityLabel(960), "Native (Crisp, Clear)");
    EXPECT_STREQ(QualityLabel(961), "Bigger! (High-Definition!)");
}

TEST_F(OptionPanelTest, DrawsTheColumns) {
    OptionScreen = 1;
    optin = 20;
    Options[OptFullscreen] = 0;
    Options[OptWidth] = 1280;
    Options[OptHeight] = 960;
    Option();
    for (const char* t : {"Graphics", "Windowed", "Resolution", "1280x960", "Native (Crisp, Clear)",
                          "Draw all Frames", "Decent System", "Apply", "AUDIO",
                          "Changes require a Restart", "Master Volume : 50", "Sounds : 50",
                          "Music : 50"}) {
        EXPECT_TRUE(Drew(t)) << t;
    }
    // 32 control buttons: an icon and a glow copy each, plus 4 option
    // buttons and 9 slider images.
    int images = 0;
    for (const auto& d : headless::Draws()) images += d.kind == headless::DrawCall::Image;
    EXPECT_EQ(images, 64 + 4 + 9);

    MouseInput = 1;
    headless::ClearDraws();
    Option();
    images = 0;
    for (const auto& d : headless::Draws()) images += d.kind == headless::DrawCall::Image;
    EXPECT_EQ(images, 4 + 9);
}

TEST_F(OptionPanelTest, ResolutionStepsWhileHovered) {
    OptionScreen = 1;
    optin = 20;
    // Presses made while the pointer is elsewhere count at the first hovered run.
    headless::KeyTap(VkRight);
    Option();
    EXPECT_EQ(Options[OptResolution], 1);
    Point(100, optin + 100);  // the size text, inside the resolution area
    Option();
    EXPECT_EQ(Options[OptResolution], 2);
    EXPECT_EQ(Options[OptWidth], 1280);
    EXPECT_EQ(Options[OptHeight], 960);
    headless::KeyTap(VkUp);
    Option();
    EXPECT_EQ(Options[OptResolution], 3);
    headless::KeyTap(VkRight);
    Option();
    EXPECT_EQ(Options[OptResolution], 1);  // wraps
    headless::KeyTap(VkLeft);
    Option();
    EXPECT_EQ(Options[OptResolution], 3);  // back wraps
    // Forward and back in one run: the same slot.
    headless::KeyTap(VkRight);
    headless::KeyTap(VkDown);
    Option();
    EXPECT_EQ(Options[OptResolution], 3);
    // A right click steps back.
    headless::MouseButton(2, true);
    headless::MouseButton(2, false);
    Option();
    EXPECT_EQ(Options[OptResolution], 2);
    EXPECT_EQ(Options[OptWidth], 1280);
}

TEST_F(OptionPanelTest, ResolutionStepFromASlotBeyondTheList) {
    OptionScreen = 1;
    optin = 20;
    Point(100, optin + 100);
    struct Case { int from, key, to, w, h; };
    ResolutionW[4] = ResolutionH[4] = 0;
    const Case cases[] = {
        // Back from a slot beyond the list steps down by one; an empty slot
        // reads 0x0.
        {5, 37, 4, 0, 0},
        {4, 37, 3, 1600, 900},
        {100000, 37, 99999, 0, 0},  // as a settings file may say
        // Forward from beyond the list wraps to the first slot.
        {5, 39, 1, 800, 600},
        {0, 39, 1, 800, 600},
        {0, 37, 3, 1600, 900},
        {-1, 39, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Options[OptResolution] = c.from;
        headless::KeyTap(c.key);
        Option();
        EXPECT_EQ(Options[OptResolution], c.to) << c.from << " key " << c.key;
        EXPECT_EQ(Options[OptWidth], c.w) << c.from << " key " << c.key;
        EXPECT_EQ(Options[OptHeight], c.h) << c.from << " key " << c.key;
    }
    Options[OptResolution] = 100000;
    headless::KeyTap(VkRight);
    Option();
    EXPECT_EQ(Options[OptResolution], 1);
    MostResses = 1;
    headless::KeyTap(VkRight);
    Option();
    EXPECT_EQ(Options[OptResolution], 1);
    headless::KeyTap(VkLeft);
    Option();
    EXPECT_EQ(Options[OptResolution], 1);
}

TEST_F(OptionPanelTest, WindowButtonToggles) {
    OptionScreen = 1;
    optin = 20;
    Options[OptFullscreen] = 0;
    Point(30, 30 + optin + 16);
    headless::MouseButton(1, true);
    headless::MouseButton(1, false);
    Option();
    EXPECT_EQ(Options[OptFullscreen], 1);
}

TEST_F(OptionPanelTest, JoystickLinesToggle) {
    std::vector<headless::JoyState> joys(2);
    joys[0].name = "Pad One";
    joys[1].name = "Pad Two";
    headless::SetJoysticks(joys);
    StickCount = 2;
    Stick[1].name = "Pad One";
    Stick[2].name = "Pad Two";
    Stick[1].on = Stick[2].on = 1;
    OptionScreen = 1;
    optin = 20;
    Point(JScrw - 280 + 5, optin + 230 + 15 + 7);
    headless::MouseButton(1, true);
    headless::MouseButton(1, false);
    Option();
    EXPECT_EQ(Stick[1].on, 1);
    EXPECT_EQ(Stick[2].on, 0);
    // Drawn as the flag was before the click of this run.
    float alpha = 0;
    for (const auto& d : headless::Draws()) {
        if (d.kind == headless::DrawCall::Text && d.text == "Pad Two") alpha = d.alpha;
    }
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    headless::ClearDraws();
    Option();
    for (const auto& d : headless::Draws()) {
        if (d.kind == headless::DrawCall::Text && d.text == "Pad Two") alpha = d.alpha;
    }
    EXPECT_FLOAT_EQ(alpha, 0.2f);
    StickCount = 0;
}

// "Apply" runs a display change; "Apply" clicked again in a nested run of the
// panel, as it slides out over that change, runs a second change inside the
// first, which then finishes.
int g_loadGameCalls = 0;
std::vector<int> g_nestedOptin;
int NestedApplyClick() {
    ++g_loadGameCalls;
    if (g_loadGameCalls > 1) return 0;
    // Click "Apply" on the panel as it slides out over the display change.
    mx = 30;
    my = optin - 32 + 266;  // where "Apply" lies after this run's slide
    headless::MouseButton(1, true);
    headless::MouseButton(1, false);
    Options[OptResolution] = 3;
    Options[OptWidth] = 1600;
    Options[OptHeight] = 900;
    Option();
    g_nestedOptin.push_back(optin);
    Option();  // the next frame's run: no click, no change
    g_nestedOptin.push_back(optin);
    return 0;
}

TEST_F(OptionPanelTest, ApplyChosenAgainDuringTheChangeRunsASecondChange) {
    const ScratchWeekFolder folder("fwui_apply_");
    const fs::path& dir = folder.dir;
    fs::create_directories(dir / "Common");
    FirstRun = 1;
    headless::SetGraphicsModes({{800, 600}, {1280, 960}, {1600, 900}});

    g_loadGameCalls = 0;
    g_nestedOptin.clear();
    hook::LoadGame = NestedApplyClick;
    OptionScreen = 1;
    optin = 20;
    Options[OptResolution] = 2;
    Options[OptWidth] = 1280;
    Options[OptHeight] = 960;
    Point(30, optin + 266);
    headless::MouseButton(1, true);
    headless::MouseButton(1, false);
    Option();
    EXPECT_EQ(g_loadGameCalls, 2);
    EXPECT_EQ(OptionScreen, 0);
    EXPECT_EQ(g_nestedOptin, (std::vector<int>{-12, -44}));
    // The display the second change opened stays, with its settings.
    EXPECT_EQ(GraphicsWidth(), 1600);
    EXPECT_EQ(GraphicsHeight(), 900);
    EXPECT_EQ(JScrw, 1600);
    EXPECT_EQ(JScrh, 900);
    EXPECT_EQ(Options[OptWidth], 1600);
    EXPECT_EQ(Options[OptHeight], 900);
    EXPECT_EQ(FileType(dir / "Setup.ini"), 1);
    EXPECT_EQ(FileType(dir / "237" / "crash.dat"), 0);
    EXPECT_EQ(fs::current_path(), dir / "237");
    // The outer run goes on with the slide where the nested runs left it.
    EXPECT_EQ(optin, -44);
    EXPECT_TRUE(Drew("Apply"));
}

}  // namespace
