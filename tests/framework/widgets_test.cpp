/*
 * Tests the option buttons, the volume slider and the key-binding buttons of the options panel.
 * Each widget draws itself and handles input in the same call, so a test places the mouse or holds
 * a key, calls the widget once and then looks at Options, KeyV and the recorded draws. Panel
 * position, pointer and click count are globals, which the fixture sets before each test and puts
 * to rest afterwards. Draws add up until they are cleared, so a second look needs ClearDraws
 * first.
 */
#include "framework/keycodes.h"
#include "framework/widgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/controls.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        Graphics(1280, 960, 0, 60, 0);
        SetVirtualResolution(1280, 960);
        SetDefaults();
        AutoMidHandle(true);
        CommonIcons = CreateImage(16, 16, 64, MASKEDIMAGE);
        CommonIconsF = CreateImage(16, 16, 64, MASKEDIMAGE | FILTEREDIMAGE);
        for (int c = 1; c <= 3; ++c) {
            DrawMax[c] = 1000;
            DrawCount[c] = 0;
        }
        SkipDraw = 0;
        // Option buttons add optin to their y, so the tests do the same when they place the mouse.
        // At 0 or above the panel counts as open, which key capture needs.
        optin = 20;
        mh1 = mh2 = 0;
        // Far from the widgets, so nothing is hovered until a test moves the pointer.
        mx = my = -1000;
        // The driver list is global, so it is kept here and given back in TearDown.
        savedDrivers = AuxDrivers;
        AuxDrivers.clear();
        StickCount = 0;
        // Has to come last, so that nothing recorded during setup is counted as a widget's draw.
        headless::ClearDraws();
    }
    void TearDown() override {
        AuxDrivers = savedDrivers;
        optin = -300;
        mh1 = mh2 = 0;
        mx = my = 0;
    }

    // Filters the recorded draws down to their strings, in drawing order; Images does the same for
    // pictures.
    static std::vector<std::string> Texts() {
        std::vector<std::string> t;
        for (const auto& d : headless::Draws()) {
            if (d.kind == headless::DrawCall::Text) t.push_back(d.text);
        }
        return t;
    }
    static std::vector<headless::DrawCall> Images() {
        std::vector<headless::DrawCall> v;
        for (const auto& d : headless::Draws()) {
            if (d.kind == headless::DrawCall::Image) v.push_back(d);
        }
        return v;
    }

    std::vector<std::string> savedDrivers;
};

TEST_F(WidgetsTest, ChoicesAndShownLabels) {
    // The number of choices runs up to the last label that is not empty, so "a", "", "c" counts 3.
    // A value that is out of range or lands on an empty label shows the first label instead.
    struct Case { std::vector<std::string> labels; int v; int choices; const char* shown; };
    const Case cases[] = {
        {{"Windowed", "Fullscreen", "", "", "", ""}, 1, 2, "Fullscreen"},
        {{"Windowed", "Fullscreen", "", "", "", ""}, 0, 2, "Windowed"},
        {{"Windowed", "Fullscreen", "", "", "", ""}, 7, 2, "Windowed"},
        {{"Resolution", "", "", "", "", ""}, 1, 1, "Resolution"},
        {{"a", "", "c", "", "", ""}, 1, 3, "a"},
        {{"a", "", "c", "", "", ""}, 2, 3, "c"},
        {{"a", "b", "c", "d", "e", "f"}, 5, 6, "f"},
        {{"a", "b", "c", "d", "e", "f"}, -1, 6, "a"},
    };
    for (const auto& c : cases) {
        // The functions take six labels, and unused places must be empty strings.
        std::string l[6];
        for (int i = 0; i < 6; ++i) l[i] = c.labels[i];
        EXPECT_EQ(OptionChoices(l), c.choices);
        EXPECT_EQ(OptionShownLabel(l, c.v), c.shown);
    }
}

TEST_F(WidgetsTest, OptionButtonClickAdvances) {
    struct Case { int value; int after; };
    // A click stores (value + 1) mod 2, so the out-of-range 7 becomes 0.
    const Case cases[] = {{1, 0}, {0, 1}, {7, 0}};
    for (const auto& c : cases) {
        Options[OptFullscreen] = c.value;
        headless::ClearDraws();
        mx = 30;
        my = 30 + optin + 16;
        mh1 = 1;
        EXPECT_EQ(OptionButton(1, 20, 30, 13, "Windowed", "Fullscreen"), 1);
        EXPECT_EQ(Options[OptFullscreen], c.after);
        EXPECT_EQ(mh1, 1);  // the click is left for the rest of the panel
        auto imgs = Images();
        ASSERT_EQ(imgs.size(), 2u);  // icon and its glow
        // The icon is the base frame 13 plus the value from before the click, so the change shows
        // only on the next draw.
        EXPECT_EQ(imgs[0].frame, 13 + c.value);
        auto t = Texts();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0], c.value == 1 ? "Fullscreen" : "Windowed");
    }
}

TEST_F(WidgetsTest, OptionButtonNotHoveredDoesNothing) {
    Options[OptFullscreen] = 1;
    // One pixel left of the button at x = 20, at a height that would otherwise hit it.
    mx = 19;
    my = 30 + optin + 16;
    mh1 = 3;
    EXPECT_EQ(OptionButton(1, 20, 30, 13, "Windowed", "Fullscreen"), 0);
    EXPECT_EQ(Options[OptFullscreen], 1);
    auto imgs = Images();
    // Without hovering there is no glow, which leaves the icon alone.
    ASSERT_EQ(imgs.size(), 1u);
    EXPECT_EQ(imgs[0].frame, 14);
}

// A button with one label has nothing to step through: the click leaves the value at 1, and the
// result 1 only says that the pointer is over it.
TEST_F(WidgetsTest, SingleChoiceKeepsItsValue) {
    Options[OptWidescreen] = 1;
    mx = 30;
    my = 70 + optin + 16;
    mh1 = 1;
    EXPECT_EQ(OptionButton(2, 20, 70, 11, "Resolution"), 1);
    EXPECT_EQ(Options[OptWidescreen], 1);
    EXPECT_EQ(Images()[0].frame, 12);
}

TEST_F(WidgetsTest, TwoLineLabelAndItsBox) {
    Options[OptSlowSystem] = 0;
    OptionButton(7, 20, 146, 18, "Draw all Frames|Decent System", "Frameskip|Slow System");
    auto t = Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], "Draw all Frames");
    EXPECT_EQ(t[1], "Decent System");
    // The width must be measured in the font the label is drawn with, or the edge computed below
    // would be off.
    SetImageFont(Font[2]);
    const int w = TextWidth("Draw all Frames") + 38;
    my = 146 + optin + 10;
    // The clickable box is as wide as the first line plus 38, so x + w - 1 is the last column
    // inside and x + w is already outside.
    mx = 20 + w - 1;
    EXPECT_EQ(OptionButton(7, 20, 146, 18, "Draw all Frames|Decent System", "Frameskip|Slow System"), 1);
    mx = 20 + w;
    EXPECT_EQ(OptionButton(7, 20, 146, 18, "Draw all Frames|Decent System", "Frameskip|Slow System"), 0);
}

TEST_F(WidgetsTest, AudioButtonListsAtMostSixDrivers) {
    AuxDrivers = {"one", "two", "three", "four", "five", "six", "seven"};
    // Only indexes 0 to 5 can be shown, although the list has seven names.
    Options[OptAudioDriver] = 6;  // names the seventh driver: shows the first
    OptionButton(14, 1000, 20, 24, "AUDIO");
    auto t = Texts();
    ASSERT_EQ(t.size(), 2u);
    // With drivers in the list, this heading and the driver's name replace the label passed in.
    EXPECT_EQ(t[0], "Audio Driver");
    EXPECT_EQ(t[1], "one");
    mx = 1010;
    my = 20 + optin + 10;
    mh1 = 1;
    OptionButton(14, 1000, 20, 24, "AUDIO");
    EXPECT_EQ(Options[OptAudioDriver], 1);  // (6 + 1) mod 6
    AuxDrivers.clear();
    headless::ClearDraws();
    OptionButton(14, 1000, 20, 24, "AUDIO");
    // With no drivers the button falls back to its own label.
    EXPECT_EQ(Texts().at(0), "AUDIO");
}

TEST_F(WidgetsTest, SliderDrag) {
    const int x = 1000, y = 300;
    struct Case { int pointerX; bool down; int given; int result; };
    // While the button is down, the value is pointerX - x + 2, so x + 40 gives 42. Pointer
    // positions from x - 1 to x + 97 count, so dragging reaches 1 to 99; outside them, or with the
    // button up, the given value is returned.
    const Case cases[] = {
        {x - 1, true, 50, 1},   {x + 97, true, 50, 99}, {x - 2, true, 50, 50},
        {x + 98, true, 50, 50}, {x + 40, false, 50, 50}, {x + 40, true, 50, 42},
    };
    for (const auto& c : cases) {
        mx = c.pointerX;
        my = y;
        headless::MouseButton(1, c.down);
        EXPECT_EQ(OptionSlider(c.given, x, y, "Music"), c.result) << c.pointerX;
    }
    headless::MouseButton(1, false);
    headless::ClearDraws();
    mx = my = -1000;
    EXPECT_EQ(OptionSlider(50, x, y, "Music"), 50);
    auto t = Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], "Music : 50");
    EXPECT_EQ(Images().size(), 3u);
}

TEST_F(WidgetsTest, SliderKnobFollowsTheGivenValue) {
    // The knob is the third image; its top-left corner is x + value - 9.
    SetScale(1, 1.5f);
    const int x = 1000, y = 300;
    // 150 is above what dragging can reach, yet the knob is drawn at that place without being
    // clamped.
    OptionSlider(150, x, y, "Sounds");
    auto imgs = Images();
    ASSERT_EQ(imgs.size(), 3u);
    headless::ClearDraws();
    // Drawing the same frame at the expected place gives a reference that has gone through the
    // same scaling, so the test need not repeat that arithmetic.
    drawimg(CommonIcons, x + 141, y, 23, 1);
    auto ref = Images();
    ASSERT_EQ(ref.size(), 1u);
    EXPECT_FLOAT_EQ(imgs[2].x, ref[0].x);
    EXPECT_EQ(imgs[2].frame, 23);
}

TEST_F(WidgetsTest, IconFrames) {
    // Pairs an input code with its icon frame, where -1 means that there is nothing to draw. The
    // values sit on both sides of the range borders, such as 311 and 312.
    const std::pair<int, int> cases[] = {
        {0, 3},    {9, 3},    {65, 3},   {254, 3},  {1, -1},   {8, -1},  {255, -1},
        {299, -1}, {300, 9},  {311, 9},  {312, -1}, {319, -1}, {320, 8}, {329, 8},
        {330, 10}, {349, 10}, {361, 9},  {478, 8},
    };
    for (auto [code, frame] : cases) EXPECT_EQ(ControlIconFrame(code), frame) << code;
}

TEST_F(WidgetsTest, ControlButtonBindsTheHeldInputWithoutAClick) {
    KeyV[0] = 38;
    mx = 300;
    my = 30;
    headless::KeyPress(VkA);
    ControlButton(0, 280, 10);
    // Holding the key while pointing at the button is enough; mh1 is still 0.
    EXPECT_EQ(KeyV[0], 65);
    // This frame still shows the old icon, with the new name.
    auto t = Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], "A");
    headless::KeyRelease(VkA);

    headless::KeyPress(VkBackspace);  // Backspace unbinds
    headless::ClearDraws();
    ControlButton(0, 280, 10);
    EXPECT_EQ(KeyV[0], 0);
    headless::KeyRelease(VkBackspace);
    headless::ClearDraws();
    ControlButton(0, 280, 10);
    // An unbound slot shows this in place of a key name.
    EXPECT_EQ(Texts().at(0), "?!");
}

TEST_F(WidgetsTest, ControlButtonCaptureRules) {
    struct Case { int held; int optinNow; int before; int after; };
    const Case cases[] = {
        {3, 20, 38, 38},    // codes 1..7 leave the slot
        {9, 20, 38, 9},     // Tab still held binds a code that never reads
        {65, 0, 38, 65},    // fully open at 0 already binds
        {65, -12, 38, 38},  // sliding: no capture
        {0, 20, 38, 38},    // nothing held
    };
    for (const auto& c : cases) {
        // Clears the key held by the previous case. The window and icons are then set up again for
        // the next draw.
        headless::Reset();
        Graphics(1280, 960, 0, 60, 0);
        SetVirtualResolution(1280, 960);
        CommonIcons = CreateImage(16, 16, 64, MASKEDIMAGE);
        CommonIconsF = CreateImage(16, 16, 64, MASKEDIMAGE);
        optin = c.optinNow;
        KeyV[5] = c.before;
        if (c.held) headless::KeyPress(c.held);
        mx = 100;
        my = 100;
        ControlButton(5, 80, 80);
        EXPECT_EQ(KeyV[5], c.after) << "held " << c.held << " optin " << c.optinNow;
    }
}

TEST_F(WidgetsTest, ControlButtonGlowsWhileItsControlIsHeld) {
    KeyV[3] = 37;
    // Keeps the panel closed, so the held key lights the button instead of being captured.
    optin = -100;
    headless::KeyPress(VkLeft);
    ControlButton(3, 80, 80);
    auto imgs = Images();
    ASSERT_EQ(imgs.size(), 2u);
    // The glow is drawn either way and only its alpha tells the state: 1 while the bound key is
    // held, 0 once it is released.
    EXPECT_FLOAT_EQ(imgs[1].alpha, 1.0f);
    EXPECT_EQ(imgs[0].frame, 3);
    headless::KeyRelease(VkLeft);
    headless::ClearDraws();
    ControlButton(3, 80, 80);
    EXPECT_FLOAT_EQ(Images().at(1).alpha, 0.0f);
}

TEST_F(WidgetsTest, OverlappingButtonsBothBind) {
    // Buttons 4 and 3 of a player at origin (X, Y) overlap in a strip.
    const int X = 250, Y = 30;
    KeyV[13] = 0;
    KeyV[12] = 0;
    headless::KeyPress(VkZ);
    // The point is 1 right of and 31 below the corner of button 13, and 36 right of and 1 below
    // that of button 12, so it lies in both.
    mx = X + 191;
    my = Y + 31;
    ControlButton(13, X + 190, Y);
    ControlButton(12, X + 155, Y + 30);
    EXPECT_EQ(KeyV[13], 90);
    // Capturing a key does not use it up, so the second button in the same frame binds it as well.
    EXPECT_EQ(KeyV[12], 90);
}

TEST_F(WidgetsTest, UndrawableCodesShowNothingButStillBind) {
    // Code 315 falls in the stretch 312 to 319, which has no icon frame.
    KeyV[2] = 315;
    ControlButton(2, 80, 80);
    // Neither icon nor name is drawn, but the button must still accept input, or such a binding
    // could not be replaced here.
    EXPECT_TRUE(headless::Draws().empty());
    headless::KeyPress(VkB);
    mx = my = 100;
    ControlButton(2, 80, 80);
    EXPECT_EQ(KeyV[2], 66);
}

}  // namespace
