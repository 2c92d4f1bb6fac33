/*
 * Checks how held keys and joystick inputs become one range of codes, and how players' controls
 * and key capture read them. Codes below 300 belong to the keyboard; from 300 on each of four
 * joysticks takes 50, with axis directions at 0 to 11, hat directions at 20, 23, 25 and 28, and
 * buttons from 30. The tests put input into the headless platform, while Stick holds what was
 * sampled when the joysticks were attached. Attach therefore has to run before a joystick can read
 * as held.
 */
#include "framework/controls.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/keycodes.h"
#include "framework/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Axis slots of the headless joystick state.
enum { AX_X = 0, AX_Y = 1, AX_Z = 2, AX_R = 3, AX_U = 4, AX_V = 5 };

// Stick and StickCount are globals that outlive a test, so they are cleared on both sides of it; a
// joystick left attached would otherwise show up in the next test.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        SetDefaults();
        ClearSticks();
    }
    void TearDown() override { ClearSticks(); }

    static void ClearSticks() {
        StickCount = 0;
        for (int j = 0; j < 5; ++j) {
            Stick[j].on = Stick[j].hat = Stick[j].buttons = 0;
            Stick[j].name.clear();
            Stick[j].x = Stick[j].y = Stick[j].z = Stick[j].u = Stick[j].v = Stick[j].r = 0;
        }
    }

    // Attaches n joysticks and samples them the way start-up does.
    static void Attach(int n) {
        // Platform ports count from 0 and Stick from 1, so Stick[j] is filled from port j - 1, for
        // four joysticks at most. The hat flag is set only when the hat reads -1, its centred
        // position, at this moment. The mask 0xFFFFF gives every joystick buttons 0 to 19.
        std::vector<headless::JoyState> joys(n);
        for (auto& j : joys) j.buttons = 0xFFFFF;
        headless::SetJoysticks(joys);
        StickCount = n > 4 ? 4 : n;
        for (int j = 1; j <= StickCount; ++j) {
            Stick[j].buttons = JoyButtonCaps(j - 1);
            Stick[j].name = JoyName(j - 1);
            Stick[j].on = 1;
            Stick[j].hat = JoyHat(j - 1) == -1 ? 1 : 0;
        }
    }
};

TEST_F(ControlsTest, KeyboardCodes) {
    headless::KeyPress(VkTab);
    headless::KeyPress(VkReturn);
    headless::KeyPress(255);
    headless::KeyPress(VkBackspace);
    EXPECT_EQ(key(0), 0);
    EXPECT_EQ(key(9), 0);    // Tab held, but 1..9 never read as held
    EXPECT_EQ(key(8), 0);
    EXPECT_EQ(key(13), 1);
    EXPECT_EQ(key(14), 0);
    // This key is held too, yet reads as not held.
    EXPECT_EQ(key(255), 0);
    EXPECT_EQ(key(299), 0);
    EXPECT_EQ(key(-5), 0);
}

TEST_F(ControlsTest, AxesWithTheirDeadZone) {
    Attach(1);
    // Axes are measured from their sampled rest position and must pass it by more than 0.3. With x
    // resting at 0.1, left starts below -0.2, so -0.21 is held and -0.19 is not, and right starts
    // above 0.4.
    Stick[1].x = 0.1f;
    struct Case { int axis; float value; int code; int held; };
    const Case cases[] = {
        {AX_Y, -0.31f, 300, 1}, {AX_Y, -0.30f, 300, 0}, {AX_Y, 0.31f, 301, 1},
        {AX_Y, 0.31f, 300, 0},  {AX_X, 0.1f + 0.3f, 303, 0}, {AX_X, 0.41f, 303, 1},
        {AX_X, -0.21f, 302, 1}, {AX_X, -0.19f, 302, 0}, {AX_Z, -1.0f, 304, 1},
        {AX_Z, 1.0f, 305, 1},   {AX_U, -0.5f, 306, 1},  {AX_U, 0.5f, 307, 1},
        {AX_V, -0.5f, 308, 1},  {AX_V, 0.5f, 309, 1},   {AX_R, -0.5f, 310, 1},
        {AX_R, 0.5f, 311, 1},   {AX_R, 0.5f, 310, 0},
    };
    for (const auto& c : cases) {
        // Without this the axis of the row before would stay deflected.
        for (float& a : headless::Joy(0).axis) a = 0;
        headless::Joy(0).axis[c.axis] = c.value;
        EXPECT_EQ(key(c.code), c.held) << "code " << c.code << " value " << c.value;
    }
}

TEST_F(ControlsTest, HatDirections) {
    Attach(1);
    struct Case { float hat; int up, right, down, left; };
    // The hat value is a fraction of a turn clockwise from up, so 0.25 is right. A diagonal such
    // as 0.125 holds both of its neighbours, up and right.
    const Case cases[] = {
        {-1, 0, 0, 0, 0},       {0, 1, 0, 0, 0},     {0.125f, 1, 1, 0, 0},
        {0.25f, 0, 1, 0, 0},    {0.375f, 0, 1, 1, 0}, {0.5f, 0, 0, 1, 0},
        {0.625f, 0, 0, 1, 1},   {0.75f, 0, 0, 0, 1}, {0.875f, 1, 0, 0, 1},
    };
    for (const auto& c : cases) {
        headless::Joy(0).hat = c.hat;
        EXPECT_EQ(key(320), c.up) << c.hat;
        EXPECT_EQ(key(325), c.right) << c.hat;
        EXPECT_EQ(key(328), c.down) << c.hat;
        EXPECT_EQ(key(323), c.left) << c.hat;
        for (int p : {21, 22, 24, 26, 27, 29}) EXPECT_EQ(key(300 + p), 0);
    }
    // A hat that was not centred at start-up is never read.
    Stick[1].hat = 0;
    headless::Joy(0).hat = 0;
    EXPECT_EQ(key(320), 0);
}

TEST_F(ControlsTest, ButtonsAndDisabledOrMissingJoysticks) {
    Attach(2);
    headless::Joy(1).down = 1u << 5;
    // 385 is 300 + 50 for the second joystick, 30 for the first button and 5 for the button's
    // number. 335 is the same button on joystick 1, which must stay unaffected.
    EXPECT_EQ(key(385), 1);
    EXPECT_EQ(key(335), 0);
    Stick[2].on = 0;
    EXPECT_EQ(key(385), 0);
    Stick[2].on = 1;
    EXPECT_EQ(key(385), 1);
    // Button 19 reads through key even though it is never captured.
    headless::Joy(0).down = 1u << 19;
    EXPECT_EQ(key(349), 1);
    // Joystick 3 is not attached.
    EXPECT_EQ(key(435), 0);
    // Parts without an input.
    for (int p = 12; p <= 19; ++p) EXPECT_EQ(key(300 + p), 0);
}

TEST_F(ControlsTest, CodesBeyondTheTablesNeverRead) {
    Attach(4);
    for (int port = 0; port < 4; ++port) {
        headless::Joy(port).down = 0xFFFFF;
        headless::Joy(port).axis[AX_Y] = -1;
    }
    // Every joystick code of the four tables reads, nothing at 500 or above.
    EXPECT_EQ(key(300), 1);
    // 450 is the first axis code of joystick 4 and 499 its button 19, the last code in use.
    EXPECT_EQ(key(450), 1);
    EXPECT_EQ(key(499), 1);
    // 500 to 549 is where a fifth joystick would lie. The larger codes must be turned away as
    // well, up to the largest int.
    for (int code : {500, 530, 549, 550, 1000, 100000, 2147483647}) {
        EXPECT_EQ(key(code), 0) << code;
    }
}

TEST_F(ControlsTest, PlayKeyReadsThroughTheSlots) {
    Attach(1);
    // A control sits in KeyV at (player - 1) * SlotsPerPlayer plus its own number, and the value
    // there is the code that key understands.
    KeyV[CtlUp] = VkUp;                       // player 1 up
    KeyV[SlotsPerPlayer + CtlButton1] = 330;  // player 2 Button 1 = joystick 1 button 0
    KeyV[3 * SlotsPerPlayer + CtlDown] = 0;   // player 4 down unbound
    headless::KeyPress(VkUp);
    headless::Joy(0).down = 1;
    EXPECT_EQ(PlayKey(CtlUp, 1), 1);
    EXPECT_EQ(PlayKey(CtlButton1, 2), 1);
    EXPECT_EQ(PlayKey(CtlButton1, 1), 0);
    EXPECT_EQ(PlayKey(CtlDown, 4), 0);
    // Slots outside KeyV read as not held.
    EXPECT_EQ(PlayKey(CtlUp, 0), 0);
    EXPECT_EQ(PlayKey(CtlUp, 7), 0);
    EXPECT_EQ(PlayKey(-1, 1), 0);
    // Any player: Button 1 is held by player 2 alone, down by nobody.
    EXPECT_TRUE(AnyPlayerKey(CtlButton1));
    EXPECT_TRUE(AnyPlayerKey(CtlUp));
    EXPECT_FALSE(AnyPlayerKey(CtlDown));
}

TEST_F(ControlsTest, GetKeyScanOrder) {
    Attach(2);
    EXPECT_EQ(GetKey(), 0);
    headless::KeyPress(VkZ);
    headless::KeyPress(VkA);
    // The lowest code wins, whatever the order of pressing: A is 65 and comes before Z at 90.
    EXPECT_EQ(GetKey(), 65);
    headless::Joy(0).axis[AX_X] = 1;
    EXPECT_EQ(GetKey(), 65);  // keys before joysticks
    headless::KeyPress(VkF11);
    // While F11 or F12 is down the scan gives nothing at all, although A, Z and an axis are held.
    EXPECT_EQ(GetKey(), 0);   // F11 held
    headless::KeyRelease(VkF11);
    headless::KeyPress(VkF12);
    EXPECT_EQ(GetKey(), 0);   // F12 held
    headless::KeyRelease(VkF12);
    headless::KeyRelease(VkZ);
    headless::KeyRelease(VkA);
    EXPECT_EQ(GetKey(), 303);
    headless::Joy(0).axis[AX_X] = 0;

    headless::Joy(0).down = 1u << 5;
    headless::Joy(1).axis[AX_Y] = -1;
    EXPECT_EQ(GetKey(), 335);  // joystick 1 first
    Stick[1].on = 0;
    // With joystick 1 switched off the scan moves on to the second, whose upward axis is 300 + 50.
    EXPECT_EQ(GetKey(), 350);
}

TEST_F(ControlsTest, GetKeyHatsAndButtons) {
    Attach(1);
    struct Case { float hat; int code; };
    // Capture takes only the four straight directions. A diagonal, which key reads as two
    // directions held, gives 0 here because one control can be bound to one code only.
    const Case cases[] = {{0, 320}, {0.25f, 325}, {0.5f, 328}, {0.75f, 323},
                          {0.125f, 0}, {0.875f, 0}, {-1, 0}};
    for (const auto& c : cases) {
        headless::Joy(0).hat = c.hat;
        EXPECT_EQ(GetKey(), c.code) << c.hat;
    }
    headless::Joy(0).hat = 0.125f;
    headless::Joy(0).down = 1u << 2;
    EXPECT_EQ(GetKey(), 332);  // diagonal gives nothing, the button is next
    // A button the capability mask lacks is not captured.
    Stick[1].buttons = 0;
    EXPECT_EQ(GetKey(), 0);
    // -1 sets every bit of the mask, so button 19 is turned away by its number and not for lack of
    // the capability.
    Stick[1].buttons = -1;
    headless::Joy(0).down = 1u << 19;
    EXPECT_EQ(GetKey(), 0);  // button 19 is never captured
    headless::Joy(0).down = 1u << 18;
    // Button 18 is the highest that can be captured: 300 + 30 + 18.
    EXPECT_EQ(GetKey(), 348);
}

}  // namespace
