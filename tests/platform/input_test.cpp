// Polled input on the headless backend: press counting from events, held
// state, typed characters, flushing, focus loss, mouse units, joysticks.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

class Input : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
    void TearDown() override { headless::Reset(); }
};

constexpr int kA = 65, kBackspace = 8, kReturn = 13, kLShift = 160;

TEST_F(Input, TapsInsideOneFrameCountAndHeldStateFollowsEvents) {
    headless::KeyTap(kA);
    headless::KeyTap(kA);
    EXPECT_EQ(KeyDown(kA), 0);
    EXPECT_EQ(KeyHit(kA), 2);
    EXPECT_EQ(KeyHit(kA), 0) << "the count restarts after each query";

    headless::KeyPress(kLShift);
    EXPECT_EQ(KeyDown(kLShift), 1);
    EXPECT_EQ(KeyDown(kLShift), 1);
    headless::KeyRelease(kLShift);
    EXPECT_EQ(KeyDown(kLShift), 0);
    EXPECT_EQ(KeyHit(kLShift), 1);

    // Counts are per key: querying one key leaves the others' counts alone.
    headless::KeyTap(kA);
    headless::KeyTap(kReturn);
    EXPECT_EQ(KeyHit(kReturn), 1);
    EXPECT_EQ(KeyHit(kA), 1);
    for (int bad : {0, -1, 256, 1000}) {
        EXPECT_EQ(KeyDown(bad), 0);
        EXPECT_EQ(KeyHit(bad), 0);
    }
}

TEST_F(Input, AutoRepeatTypesCharactersButCountsNoHit) {
    headless::KeyPress(kBackspace);
    headless::KeyRepeat(kBackspace);
    headless::KeyRepeat(kBackspace);
    EXPECT_EQ(KeyHit(kBackspace), 1);
    EXPECT_EQ(KeyDown(kBackspace), 1);
    // Backspace types code 8 at the press and at every repeat.
    EXPECT_EQ(GetChar(), 8);
    EXPECT_EQ(GetChar(), 8);
    EXPECT_EQ(GetChar(), 8);
    EXPECT_EQ(GetChar(), 0);
    // Keys without a character type nothing.
    headless::KeyTap(37);
    headless::KeyTap(112);
    EXPECT_EQ(GetChar(), 0);
}

TEST_F(Input, TypedCharactersQueueInOrder) {
    for (int c : std::vector<int>{'a', 'B', ' ', 0xE9, 255}) headless::TypeChar(c);
    headless::KeyTap(kReturn);
    for (int c : std::vector<int>{'a', 'B', ' ', 0xE9, 255, kReturn}) EXPECT_EQ(GetChar(), c);
    EXPECT_EQ(GetChar(), 0);
}

TEST_F(Input, FlushKeysForgetsKeysButNotTheMouse) {
    headless::KeyPress(27);
    headless::KeyTap(kA);
    headless::TypeChar('x');
    headless::MouseButton(1, true);
    FlushKeys();
    EXPECT_EQ(KeyDown(27), 0) << "a key still held reads released until pressed again";
    EXPECT_EQ(KeyHit(kA), 0);
    EXPECT_EQ(GetChar(), 0);
    EXPECT_EQ(MouseDown(1), 1);
    // A repeat of the flushed key neither holds it nor counts.
    headless::KeyRepeat(27);
    EXPECT_EQ(KeyDown(27), 0);
    EXPECT_EQ(KeyHit(27), 0);
    headless::KeyPress(27);
    EXPECT_EQ(KeyDown(27), 1);

    FlushMouse();
    EXPECT_EQ(MouseDown(1), 0);
    EXPECT_EQ(MouseHit(1), 0);
}

TEST_F(Input, FocusLossReleasesEverythingHeld) {
    headless::KeyPress(kLShift);
    headless::KeyPress(kA);
    headless::MouseButton(1, true);
    headless::MouseButton(3, true);
    headless::LoseFocus();
    EXPECT_EQ(KeyDown(kLShift), 0);
    EXPECT_EQ(KeyDown(kA), 0);
    EXPECT_EQ(MouseDown(1), 0);
    EXPECT_EQ(MouseDown(3), 0);
    // The presses that happened still count.
    EXPECT_EQ(KeyHit(kA), 1);
    EXPECT_EQ(MouseHit(1), 1);
    // A wait for release ends at once.
    int polls = 0;
    while (KeyDown(kA) && polls < 10) ++polls;
    EXPECT_EQ(polls, 0);
}

TEST_F(Input, MouseButtonsCountPressesAndReadPositionsInBothUnits) {
    for (int b = 1; b <= 3; ++b) {
        headless::MouseButton(b, true);
        headless::MouseButton(b, false);
        headless::MouseButton(b, true);
    }
    for (int b = 1; b <= 3; ++b) {
        EXPECT_EQ(MouseDown(b), 1);
        EXPECT_EQ(MouseHit(b), 2);
    }
    EXPECT_EQ(MouseDown(0), 0);
    EXPECT_EQ(MouseDown(4), 0);

    ASSERT_EQ(Graphics(800, 600), 1);
    SetVirtualResolution(400, 300);
    headless::MouseMoveTo(200, 150);
    EXPECT_EQ(MouseX(), 200);
    EXPECT_EQ(MouseY(), 150);
    EXPECT_FLOAT_EQ(VirtualMouseX(), 100);
    EXPECT_FLOAT_EQ(VirtualMouseY(), 75);

    // One virtual pixel beyond the bottom right reads back as set.
    MoveVirtualMouse(401, 301);
    EXPECT_FLOAT_EQ(VirtualMouseX(), 401);
    EXPECT_FLOAT_EQ(VirtualMouseY(), 301);
    EXPECT_EQ(MouseX(), 802);
    EXPECT_EQ(MouseY(), 602);
    headless::MouseMoveTo(10, 20);
    EXPECT_FLOAT_EQ(VirtualMouseX(), 5);
    EXPECT_FLOAT_EQ(VirtualMouseY(), 10);
}

TEST_F(Input, JoysticksReadScriptedStateAndAbsentPortsGiveZero) {
    EXPECT_EQ(JoyCount(), 0);
    EXPECT_EQ(JoyX(0), 0);
    EXPECT_EQ(JoyHat(0), 0);
    EXPECT_EQ(JoyDown(0, 0), 0);
    EXPECT_EQ(JoyButtonCaps(0), 0);
    EXPECT_EQ(JoyName(0), "");

    headless::JoyState a;
    a.name = "Pad A";
    a.buttons = 0x7FFF;
    for (int i = 0; i < 6; ++i) a.axis[i] = 0.1f * static_cast<float>(i + 1);
    headless::JoyState b;
    b.name = "Pad B";
    headless::SetJoysticks({a, b});
    EXPECT_EQ(JoyCount(), 2);
    EXPECT_EQ(JoyName(0), "Pad A");
    EXPECT_EQ(JoyName(1), "Pad B");
    EXPECT_EQ(JoyButtonCaps(0), 0x7FFF);
    // Axis order X, Y, Z, R, U, V.
    EXPECT_FLOAT_EQ(JoyX(0), 0.1f);
    EXPECT_FLOAT_EQ(JoyY(0), 0.2f);
    EXPECT_FLOAT_EQ(JoyZ(0), 0.3f);
    EXPECT_FLOAT_EQ(JoyR(0), 0.4f);
    EXPECT_FLOAT_EQ(JoyU(0), 0.5f);
    EXPECT_FLOAT_EQ(JoyV(0), 0.6f);
    EXPECT_EQ(JoyHat(1), -1);
    EXPECT_EQ(JoyX(2), 0);

    headless::Joy(1).down = 1u << 5;
    EXPECT_EQ(JoyDown(5, 1), 1);
    EXPECT_EQ(JoyDown(5, 0), 0);
    EXPECT_EQ(JoyHit(5, 1), 1);
    EXPECT_EQ(JoyHit(5, 1), 0);
    headless::Joy(1).down = 0;
    EXPECT_EQ(JoyDown(5, 1), 0);
}

TEST_F(Input, InputScriptedPerFrameReachesALoop) {
    // A tap inside a frame, made by the flip hook, is seen by the next poll.
    headless::OnFlip([](int flip) {
        if (flip == 3) headless::KeyTap(kReturn);
    });
    ASSERT_EQ(Graphics(640, 480), 1);
    int frames = 0;
    while (!KeyHit(kReturn) && frames < 10) {
        Flip();
        ++frames;
    }
    EXPECT_EQ(frames, 3);
    headless::OnFlip(nullptr);
}

}  // namespace
