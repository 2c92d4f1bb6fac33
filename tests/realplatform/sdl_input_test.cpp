// SDL events through the real backend's event pump into the platform's
// input state: key codes, typed text, focus loss, and joysticks through
// SDL's virtual joysticks.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/platform.h"

namespace {

// Queues one key event as SDL would; the platform sees it at its next query. The assertion returns
// from this helper alone, so a failed push is recorded and the calling test goes on.
void pushKey(Uint32 type, SDL_Scancode sc, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = sym;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

class SdlInput : public ::testing::Test {
protected:
    // The input state belongs to the process, not to the fixture, so keys and clicks left by an
    // earlier test are flushed here, after the pump has run.
    void SetUp() override {
        PollSystem();  // starts SDL's events
        FlushKeys();
        FlushMouse();
    }
};

// One row of the key table: the scancode is the physical position, the keycode is what the layout
// puts there, and vk is the Windows virtual key code expected from the pair.
struct KeyCase {
    SDL_Scancode sc;
    SDL_Keycode sym;
    int vk;
};

// What a US (and, for its extra keys, a UK) keyboard sends.
const KeyCase kKeys[] = {
    {SDL_SCANCODE_A, SDLK_a, 65}, {SDL_SCANCODE_M, SDLK_m, 77}, {SDL_SCANCODE_Z, SDLK_z, 90},
    {SDL_SCANCODE_0, SDLK_0, 48}, {SDL_SCANCODE_1, SDLK_1, 49}, {SDL_SCANCODE_9, SDLK_9, 57},
    {SDL_SCANCODE_F1, SDLK_F1, 112}, {SDL_SCANCODE_F10, SDLK_F10, 121},
    {SDL_SCANCODE_F11, SDLK_F11, 122}, {SDL_SCANCODE_F12, SDLK_F12, 123},
    {SDL_SCANCODE_LEFT, SDLK_LEFT, 37}, {SDL_SCANCODE_UP, SDLK_UP, 38},
    {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39}, {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
    {SDL_SCANCODE_KP_0, SDLK_KP_0, 96}, {SDL_SCANCODE_KP_5, SDLK_KP_5, 101},
    {SDL_SCANCODE_KP_9, SDLK_KP_9, 105}, {SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, 107}, {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 110}, {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 111},
    {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13}, {SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, 144},
    // Numeric pad with NumLock off still gives the pad's codes.
    {SDL_SCANCODE_KP_7, SDLK_HOME, 103},
    {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 186}, {SDL_SCANCODE_EQUALS, SDLK_EQUALS, 187},
    {SDL_SCANCODE_COMMA, SDLK_COMMA, 188}, {SDL_SCANCODE_MINUS, SDLK_MINUS, 189},
    {SDL_SCANCODE_PERIOD, SDLK_PERIOD, 190}, {SDL_SCANCODE_SLASH, SDLK_SLASH, 191},
    {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, 192}, {SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, 219},
    {SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, 220}, {SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, 221},
    {SDL_SCANCODE_NONUSHASH, SDLK_HASH, 222}, {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, 223},
    {SDL_SCANCODE_NONUSBACKSLASH, SDLK_BACKSLASH, 226},
    {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 160}, {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 161},
    {SDL_SCANCODE_LCTRL, SDLK_LCTRL, 162}, {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 163},
    {SDL_SCANCODE_LALT, SDLK_LALT, 164}, {SDL_SCANCODE_RALT, SDLK_RALT, 165},
    {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 8}, {SDL_SCANCODE_TAB, SDLK_TAB, 9},
    {SDL_SCANCODE_RETURN, SDLK_RETURN, 13}, {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
    {SDL_SCANCODE_SPACE, SDLK_SPACE, 32}, {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 34}, {SDL_SCANCODE_END, SDLK_END, 35},
    {SDL_SCANCODE_HOME, SDLK_HOME, 36}, {SDL_SCANCODE_INSERT, SDLK_INSERT, 45},
    {SDL_SCANCODE_DELETE, SDLK_DELETE, 46}, {SDL_SCANCODE_PAUSE, SDLK_PAUSE, 19},
    {SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, 20}, {SDL_SCANCODE_SCROLLLOCK, SDLK_SCROLLLOCK, 145},
    {SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, 44}, {SDL_SCANCODE_LGUI, SDLK_LGUI, 91},
    {SDL_SCANCODE_RGUI, SDLK_RGUI, 92},
    // Other layouts: the character decides where it has a code, else the position.
    {SDL_SCANCODE_Q, SDLK_a, 65},                     // AZERTY A
    {SDL_SCANCODE_1, SDLK_AMPERSAND, 49},             // AZERTY 1
    {SDL_SCANCODE_LEFTBRACKET, 0xFC, 219},            // German u-umlaut
};

// There is no PollSystem between push and query, so KeyDown has to take in the queued event
// itself. Reading KeyHit must also clear the count: code 13 comes up for both Enter keys, and each
// expects exactly 1.
TEST_F(SdlInput, KeysBecomeWindowsKeyCodes) {
    for (const KeyCase& k : kKeys) {
        SCOPED_TRACE("scancode " + std::to_string(k.sc) + " -> " + std::to_string(k.vk));
        pushKey(SDL_KEYDOWN, k.sc, k.sym);
        EXPECT_EQ(KeyDown(k.vk), 1);
        EXPECT_EQ(KeyHit(k.vk), 1);
        pushKey(SDL_KEYUP, k.sc, k.sym);
        EXPECT_EQ(KeyDown(k.vk), 0);
    }
}

TEST_F(SdlInput, ModifiersReadOnlyAsLeftAndRightCodes) {
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_RCTRL, SDLK_RCTRL);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT);
    EXPECT_EQ(KeyDown(160), 1);
    EXPECT_EQ(KeyDown(163), 1);
    EXPECT_EQ(KeyDown(164), 1);
    // 16, 17 and 18 are the Windows codes for Shift, Ctrl and Alt without a side; they stay 0
    // although one key of each pair is held.
    for (int generic : {16, 17, 18}) EXPECT_EQ(KeyDown(generic), 0) << generic;
    // No key-up was pushed for the three modifiers, so the flush ends the test in their place.
    FlushKeys();
}

TEST_F(SdlInput, TapRepeatTextAndFocusLoss) {
    // A press and release inside one frame counts once; repeats do not count.
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_B, SDLK_b);
    // The release is queued before any query runs, so the hit count is the one trace of the tap:
    // KeyHit(66) gives 1 while KeyDown(66) is already 0.
    pushKey(SDL_KEYUP, SDL_SCANCODE_B, SDLK_b);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, true);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, true);
    EXPECT_EQ(KeyHit(66), 1);
    EXPECT_EQ(KeyDown(66), 0);
    EXPECT_EQ(KeyHit(8), 1);
    // Repeats do feed the character queue: one press and two repeats give three 8s. The B key adds
    // nothing, because letters arrive through text input events, not key events.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GetChar(), 8);
    EXPECT_EQ(GetChar(), 0);

    // UTF-8 text into Latin-1 characters; others are dropped.
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    // C3 A9 decodes to U+00E9, which fits in one byte and is kept; E2 82 AC decodes to U+20AC,
    // above 0xFF, and is dropped without leaving a gap.
    std::snprintf(t.text.text, sizeof t.text.text, "a\xC3\xA9\xE2\x82\xAC!");  // a, e-acute, euro, !
    SDL_PushEvent(&t);
    EXPECT_EQ(GetChar(), 'a');
    EXPECT_EQ(GetChar(), 0xE9);
    EXPECT_EQ(GetChar(), '!');
    EXPECT_EQ(GetChar(), 0);

    // Losing focus releases keys and buttons.
    EXPECT_EQ(KeyDown(8), 1);
    // SDL numbers the right button 3 while the platform calls it 2, so this checks the mapping
    // too. The pointer position comes from the button event; no motion event is sent.
    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.button = SDL_BUTTON_RIGHT;
    m.button.x = 12;
    m.button.y = 34;
    SDL_PushEvent(&m);
    EXPECT_EQ(MouseDown(2), 1);
    EXPECT_EQ(MouseX(), 12);
    EXPECT_EQ(MouseY(), 34);
    // Backspace and the button are still held here, with no release queued. Focus loss clears the
    // held state but keeps the click already counted, so MouseHit(2) still gives 1.
    SDL_Event f{};
    f.type = SDL_WINDOWEVENT;
    f.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&f);
    EXPECT_EQ(KeyDown(8), 0);
    EXPECT_EQ(MouseDown(2), 0);
    EXPECT_EQ(MouseHit(2), 1);
}

// Attaches a virtual joystick with 6 axes, 15 buttons and one hat as port 0. Tests write its
// values through joy_ and read them back through the platform's Joy functions.
class SdlJoystick : public ::testing::Test {
protected:
    void SetUp() override {
        PollSystem();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        // The tests address ports 0 and 1 by number, so a real joystick on the machine would shift
        // them; this reports it.
        EXPECT_EQ(JoyCount(), 0);
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 1);
        ASSERT_GE(index, 0) << SDL_GetError();
        joy_ = SDL_JoystickOpen(index);
        ASSERT_NE(joy_, nullptr);
    }
    // Runs even when SetUp stopped at a failed assertion, hence the null check. The handle is
    // closed before its device is detached.
    void TearDown() override {
        if (joy_) SDL_JoystickClose(joy_);
        SDL_JoystickDetachVirtual(0);
        PollSystem();
    }
    // SDL_JoystickUpdate moves the values set on the virtual device into SDL's joystick state; the
    // pump then runs over the resulting events.
    void update() {
        SDL_JoystickUpdate();
        PollSystem();
    }
    SDL_Joystick* joy_ = nullptr;
};

TEST_F(SdlJoystick, AxesHatAndButtonsOfAVirtualJoystick) {
    EXPECT_EQ(JoyCount(), 1);
    EXPECT_FALSE(JoyName(0).empty());
    // One bit per button: 15 buttons give 0x7FFF.
    EXPECT_EQ(JoyButtonCaps(0), 0x7FFF);

    // SDL axes 0..5 are X, Y, Z, R, U, V.
    const Sint16 values[6] = {32767, -32768, 16384, -16384, 0, 8192};
    // The two ends must come out as exactly 1 and -1 although the Sint16 range is lopsided. The
    // middle values get a tolerance, since 16384 / 32767 is 0.50002 while 16384 / 32768 is 0.5.
    for (int a = 0; a < 6; ++a) SDL_JoystickSetVirtualAxis(joy_, a, values[a]);
    update();
    EXPECT_FLOAT_EQ(JoyX(0), 1);
    EXPECT_FLOAT_EQ(JoyY(0), -1);
    EXPECT_NEAR(JoyZ(0), 0.5, 0.001);
    EXPECT_NEAR(JoyR(0), -0.5, 0.001);
    EXPECT_FLOAT_EQ(JoyU(0), 0);
    EXPECT_NEAR(JoyV(0), 0.25, 0.001);

    // The hat reads as a fraction of a clockwise turn from up, with -1 for centred: right-down is
    // 135 of 360 degrees, 0.375.
    struct { Uint8 sdl; float hat; } hats[] = {
        {SDL_HAT_CENTERED, -1}, {SDL_HAT_UP, 0}, {SDL_HAT_RIGHTUP, 0.125f}, {SDL_HAT_RIGHT, 0.25f},
        {SDL_HAT_RIGHTDOWN, 0.375f}, {SDL_HAT_DOWN, 0.5f}, {SDL_HAT_LEFTDOWN, 0.625f},
        {SDL_HAT_LEFT, 0.75f}, {SDL_HAT_LEFTUP, 0.875f}};
    for (const auto& h : hats) {
        SDL_JoystickSetVirtualHat(joy_, 0, h.sdl);
        update();
        EXPECT_FLOAT_EQ(JoyHat(0), h.hat) << int(h.sdl);
    }

    SDL_JoystickSetVirtualButton(joy_, 3, SDL_PRESSED);
    update();
    // Button numbers pass through unshifted: SDL's button 3 is JoyDown's 3, and 2 stays up. The
    // first JoyHit takes the press, so the second gives 0.
    EXPECT_EQ(JoyDown(3, 0), 1);
    EXPECT_EQ(JoyDown(2, 0), 0);
    EXPECT_EQ(JoyHit(3, 0), 1);
    EXPECT_EQ(JoyHit(3, 0), 0);
    SDL_JoystickSetVirtualButton(joy_, 3, SDL_RELEASED);
    update();
    EXPECT_EQ(JoyDown(3, 0), 0);
    EXPECT_EQ(JoyDown(20, 0), 0) << "a button the joystick lacks";

    // Ports without a joystick give 0.
    EXPECT_EQ(JoyX(1), 0);
    // An empty port gives 0, the same value as a hat pushed up, not the -1 of a centred hat.
    EXPECT_EQ(JoyHat(1), 0);
    EXPECT_EQ(JoyDown(0, 1), 0);
    EXPECT_EQ(JoyButtonCaps(1), 0);
    EXPECT_EQ(JoyName(1), "");
}

// A joystick query brings the joystick's state up to date itself and takes
// in no system event: a key event pending before the queries is still
// queued after them, for the keyboard's next query.
TEST_F(SdlJoystick, QueriesReadTheStickAndTakeInNoEvents) {
    // Empties the queue of the events from attaching, so the key pushed next is the one key-down
    // pending. After that update() is not called again, which leaves the refresh to the queries.
    update();
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a);
    SDL_JoystickSetVirtualButton(joy_, 3, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joy_, 0, 32767);
    SDL_JoystickSetVirtualHat(joy_, 0, SDL_HAT_RIGHT);
    EXPECT_EQ(JoyDown(3, 0), 1);
    EXPECT_FLOAT_EQ(JoyX(0), 1);
    EXPECT_FLOAT_EQ(JoyHat(0), 0.25f);
    EXPECT_FLOAT_EQ(JoyY(0), 0);
    EXPECT_EQ(JoyCount(), 1);
    EXPECT_FALSE(JoyName(0).empty());
    EXPECT_EQ(JoyButtonCaps(0), 0x7FFF);
    // With a null buffer and SDL_PEEKEVENT this counts the matching events and leaves them queued.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1);
    EXPECT_EQ(KeyDown(65), 1);
    pushKey(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a);
    EXPECT_EQ(KeyDown(65), 0);
    FlushKeys();
}

// A second joystick with 2 axes, 4 buttons and no hat becomes port 1, next to the fixture's on
// port 0.
TEST_F(SdlJoystick, MissingHatAxesAndButtonsReadZero) {
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
    ASSERT_EQ(index, 1) << SDL_GetError();
    SDL_Joystick* small = SDL_JoystickOpen(index);
    ASSERT_NE(small, nullptr);
    SDL_JoystickSetVirtualAxis(small, 1, -32768);
    update();
    EXPECT_EQ(JoyCount(), 2);
    EXPECT_EQ(JoyButtonCaps(1), 0xF);
    EXPECT_FLOAT_EQ(JoyY(1), -1);
    EXPECT_EQ(JoyZ(1), 0) << "an axis the joystick lacks";
    EXPECT_EQ(JoyHat(1), 0) << "a joystick without a hat reads up, as the sampling expects";
    EXPECT_EQ(JoyDown(4, 1), 0);
    EXPECT_FLOAT_EQ(JoyY(0), 0) << "the first joystick is unmoved";
    // Detached before TearDown runs, while its index is still 1; the fixture then removes index 0.
    SDL_JoystickClose(small);
    SDL_JoystickDetachVirtual(1);
}

}  // namespace
