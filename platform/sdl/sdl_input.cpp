// SDL events into the shared input state, SDL keys into Windows virtual-key
// codes, and joysticks through SDL's joystick API.
#include <SDL.h>

#include <cmath>
#include <vector>

#include "platform/backend.h"

namespace plat {
namespace {

// Keys named by their position on the keyboard, whatever the layout gives.
int vkFromScancode(SDL_Scancode sc) {
    // The block relies on SDL numbering keypad 1 to 9 in a row, so keypad 5 gives 97 + 4 = 101.
    // Keypad 0 comes after 9 in SDL and has its own case.
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 97 + (sc - SDL_SCANCODE_KP_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return 112 + (sc - SDL_SCANCODE_F1);
    // SDL numbers F13 to F24 apart from F1 to F12, though the Windows codes run on: F12 is 123 and
    // F13 is 124.
    if (sc >= SDL_SCANCODE_F13 && sc <= SDL_SCANCODE_F24) return 124 + (sc - SDL_SCANCODE_F13);
    switch (sc) {
    case SDL_SCANCODE_KP_0: return 96;
    case SDL_SCANCODE_KP_MULTIPLY: return 106;
    case SDL_SCANCODE_KP_PLUS: return 107;
    case SDL_SCANCODE_KP_MINUS: return 109;
    case SDL_SCANCODE_KP_PERIOD: return 110;
    case SDL_SCANCODE_KP_DECIMAL: return 110;
    case SDL_SCANCODE_KP_DIVIDE: return 111;
    // The same code as the main Return key, so the two cannot be told apart afterwards.
    case SDL_SCANCODE_KP_ENTER: return 13;
    case SDL_SCANCODE_KP_EQUALS: return 187;
    case SDL_SCANCODE_KP_CLEAR: return 12;
    case SDL_SCANCODE_NUMLOCKCLEAR: return 144;
    // The extra key beside the left Shift of UK keyboards.
    case SDL_SCANCODE_NONUSBACKSLASH: return 226;
    case SDL_SCANCODE_BACKSPACE: return 8;
    case SDL_SCANCODE_TAB: return 9;
    case SDL_SCANCODE_CLEAR: return 12;
    case SDL_SCANCODE_RETURN: return 13;
    case SDL_SCANCODE_RETURN2: return 13;
    case SDL_SCANCODE_PAUSE: return 19;
    case SDL_SCANCODE_CAPSLOCK: return 20;
    case SDL_SCANCODE_ESCAPE: return 27;
    case SDL_SCANCODE_SPACE: return 32;
    case SDL_SCANCODE_PAGEUP: return 33;
    case SDL_SCANCODE_PAGEDOWN: return 34;
    case SDL_SCANCODE_END: return 35;
    case SDL_SCANCODE_HOME: return 36;
    case SDL_SCANCODE_LEFT: return 37;
    case SDL_SCANCODE_UP: return 38;
    case SDL_SCANCODE_RIGHT: return 39;
    case SDL_SCANCODE_DOWN: return 40;
    case SDL_SCANCODE_SELECT: return 41;
    case SDL_SCANCODE_EXECUTE: return 43;
    case SDL_SCANCODE_PRINTSCREEN: return 44;
    case SDL_SCANCODE_INSERT: return 45;
    case SDL_SCANCODE_DELETE: return 46;
    case SDL_SCANCODE_HELP: return 47;
    case SDL_SCANCODE_LGUI: return 91;
    case SDL_SCANCODE_RGUI: return 92;
    case SDL_SCANCODE_APPLICATION: return 93;
    case SDL_SCANCODE_SLEEP: return 95;
    case SDL_SCANCODE_SCROLLLOCK: return 145;
    // Shift, Ctrl and Alt give the codes of their left and right keys, 160 to 165, not the
    // sideless 16 to 18.
    case SDL_SCANCODE_LSHIFT: return 160;
    case SDL_SCANCODE_RSHIFT: return 161;
    case SDL_SCANCODE_LCTRL: return 162;
    case SDL_SCANCODE_RCTRL: return 163;
    case SDL_SCANCODE_LALT: return 164;
    case SDL_SCANCODE_RALT: return 165;
    case SDL_SCANCODE_MODE: return 165;  // AltGr on some X keymaps
    case SDL_SCANCODE_MUTE: return 173;
    case SDL_SCANCODE_VOLUMEDOWN: return 174;
    case SDL_SCANCODE_VOLUMEUP: return 175;
    case SDL_SCANCODE_AUDIONEXT: return 176;
    case SDL_SCANCODE_AUDIOPREV: return 177;
    case SDL_SCANCODE_AUDIOSTOP: return 178;
    case SDL_SCANCODE_AUDIOPLAY: return 179;
    // Zero means no code here, and sends sdlKeyToVk() on to the character tables.
    default: return 0;
    }
}

// Letters, digits and punctuation by the character the layout puts on the
// key, so the key's name shows what is printed on it.
int vkFromKeycode(SDL_Keycode k) {
    // Keycodes for letters are lower-case ASCII while Windows uses the capitals, so 'q' (113)
    // becomes 'Q' (81).
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    switch (k) {
    // Punctuation follows the Windows codes of a UK keyboard: quote is 192, hash 222 and backquote
    // 223. A US layout has quote at 222 and backquote at 192, so mixing the two would swap keys.
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_QUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_HASH: return 222;
    case SDLK_BACKQUOTE: return 223;
    default: return 0;
    }
}

// The same keys by position on a US keyboard, for layouts whose characters
// have no code of their own.
int vkFromScancodePosition(SDL_Scancode sc) {
    // Reached when the character gave nothing: a digit-row key that types an ampersand unshifted
    // still counts as '1' by its place.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    switch (sc) {
    // SDL puts the 0 key after 9, so it falls outside the range above.
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_SEMICOLON: return 186;
    case SDL_SCANCODE_EQUALS: return 187;
    case SDL_SCANCODE_COMMA: return 188;
    case SDL_SCANCODE_MINUS: return 189;
    case SDL_SCANCODE_PERIOD: return 190;
    case SDL_SCANCODE_SLASH: return 191;
    case SDL_SCANCODE_APOSTROPHE: return 192;
    case SDL_SCANCODE_LEFTBRACKET: return 219;
    case SDL_SCANCODE_BACKSLASH: return 220;
    case SDL_SCANCODE_RIGHTBRACKET: return 221;
    case SDL_SCANCODE_NONUSHASH: return 222;
    case SDL_SCANCODE_GRAVE: return 223;
    // Still no code: input_sdl_event() drops the key.
    default: return 0;
    }
}

// ---- joysticks ----------------------------------------------------------------

// Open joysticks by port (SDL's device index order).
std::vector<SDL_Joystick*>& sticks() {
    static std::vector<SDL_Joystick*> s;
    return s;
}
// Set when a device comes or goes. The count alone would miss one stick being swapped for another
// between two refreshes.
bool sticksStale = true;

// A failed start is remembered and not tried again, since this runs on every joystick query.
bool ensureJoystick() {
    if (SDL_WasInit(SDL_INIT_JOYSTICK)) return true;
    static bool failed = false;
    if (failed) return false;
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        failed = true;
        return false;
    }
    sticksStale = true;
    return true;
}

void refreshSticks() {
    if (!ensureJoystick()) return;
    int n = SDL_NumJoysticks();
    if (!sticksStale && n == static_cast<int>(sticks().size())) return;
    // The new list is opened before the old one is closed, so a device on
    // both stays open (SDL counts the openings) and keeps its state.
    std::vector<SDL_Joystick*> old;
    old.swap(sticks());
    // A device that does not open still takes its place as a null entry, so port numbers keep
    // matching SDL's indices; users of the list have to allow for null.
    for (int i = 0; i < n; ++i) sticks().push_back(SDL_JoystickOpen(i));
    for (SDL_Joystick* j : old)
        if (j) SDL_JoystickClose(j);
    sticksStale = false;
}

// Brings the list up to date first, so the pointer is good only until the next refresh. Null for a
// port out of range or a device that did not open.
SDL_Joystick* stick(int port) {
    refreshSticks();
    if (port < 0 || port >= static_cast<int>(sticks().size())) return nullptr;
    return sticks()[static_cast<size_t>(port)];
}

// Events name a joystick by instance id, which differs from its place in the list; -1 when no open
// stick has that id.
int portOf(SDL_JoystickID id) {
    for (size_t i = 0; i < sticks().size(); ++i)
        if (sticks()[i] && SDL_JoystickInstanceID(sticks()[i]) == id) return static_cast<int>(i);
    return -1;
}

// Right is 2 and middle 3, where SDL numbers middle 2 and right 3; other buttons give 0 and are
// ignored.
int mouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
    }
}

// UTF-8 text into Latin-1 characters; others are dropped.
void typeText(const char* text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        unsigned c = *p;
        // The lead byte's top bits tell the length of the sequence: 110 means two bytes, 1110
        // three and 11110 four.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        unsigned code = c;
        // Two bytes carry 5 + 6 bits: C3 A9 gives (3 << 6) | 0x29 = 233, an e with an acute
        // accent. Two-byte characters above 255 are dropped by the range check below.
        if (len == 2 && (p[1] & 0xC0) == 0x80) code = ((c & 0x1F) << 6) | (p[1] & 0x3F);
        else if (len > 1) code = 0x100;  // beyond Latin-1, or malformed
        // Stops at the closing zero, so a sequence cut short cannot carry p past the end of the
        // text.
        for (int i = 0; i < len && *p; ++i) ++p;
        // Control characters and 127 are left out, so only printing characters are typed.
        if (code >= 32 && code <= 255 && code != 127) input_char(static_cast<int>(code));
    }
}

// The order matters: position goes first so that keypad digits are not taken for the main ones,
// then the printed character, then the US position as a last resort.
int sdlKeyToVk(SDL_Keycode keycode, SDL_Scancode scancode) {
    if (int vk = vkFromScancode(scancode)) return vk;
    if (int vk = vkFromKeycode(keycode)) return vk;
    return vkFromScancodePosition(scancode);
}

}  // namespace

void input_sdl_event(const void* event) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(event);
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int vk = sdlKeyToVk(e.key.keysym.sym, e.key.keysym.scancode);
        if (vk) input_key(vk, e.type == SDL_KEYDOWN, e.key.repeat != 0);
        break;
    }
    case SDL_TEXTINPUT:
        typeText(e.text.text);
        break;
    case SDL_MOUSEMOTION:
        input_mouse_move(e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position goes in before the button, so a click is recorded where it happened even
        // without a motion event just before it.
        input_mouse_move(e.button.x, e.button.y);
        if (int b = mouseButton(e.button.button)) input_mouse_button(b, e.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_focus_lost();
        break;
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
        // Only marked here; the list is rebuilt at the next query or button press.
        sticksStale = true;
        break;
    case SDL_JOYBUTTONDOWN:
        // The list has to be current before the id is looked up, or a stick just plugged in would
        // have no port.
        refreshSticks();
        input_joy_button(portOf(e.jbutton.which), e.jbutton.button, true);
        break;
    default:
        break;
    }
}

void backend_joy_update() {
    if (ensureJoystick()) SDL_JoystickUpdate();
}

int backend_joy_count() {
    refreshSticks();
    return static_cast<int>(sticks().size());
}

std::string backend_joy_name(int port) {
    SDL_Joystick* j = stick(port);
    const char* name = j ? SDL_JoystickName(j) : nullptr;
    return name ? name : "";
}

// One bit per button from bit 0 up: 10 buttons give (1 << 10) - 1 = 1023. From 32 on the shift
// would be undefined, hence the case of its own.
int backend_joy_caps(int port) {
    SDL_Joystick* j = stick(port);
    if (!j) return 0;
    int n = SDL_JoystickNumButtons(j);
    if (n <= 0) return 0;
    if (n >= 32) return -1;  // all 32 bits
    return static_cast<int>((1u << n) - 1u);
}

float backend_joy_axis(int port, int axis) {
    SDL_Joystick* j = stick(port);
    if (!j || axis < 0 || axis >= SDL_JoystickNumAxes(j)) return 0;
    // SDL's range is -32768 to 32767, so the lowest value divides to slightly under -1 and is
    // clamped.
    float v = static_cast<float>(SDL_JoystickGetAxis(j, axis)) / 32767.0f;
    return v < -1 ? -1 : (v > 1 ? 1 : v);
}

// The first hat's direction as a fraction of a full turn clockwise from up, so right is a quarter,
// 0.25. A centred hat gives -1.
float backend_joy_hat(int port) {
    SDL_Joystick* j = stick(port);
    if (!j || SDL_JoystickNumHats(j) < 1) return 0;
    switch (SDL_JoystickGetHat(j, 0)) {
    case SDL_HAT_UP: return 0.0f;
    case SDL_HAT_RIGHTUP: return 0.125f;
    case SDL_HAT_RIGHT: return 0.25f;
    case SDL_HAT_RIGHTDOWN: return 0.375f;
    case SDL_HAT_DOWN: return 0.5f;
    case SDL_HAT_LEFTDOWN: return 0.625f;
    case SDL_HAT_LEFT: return 0.75f;
    case SDL_HAT_LEFTUP: return 0.875f;
    default: return -1.0f;
    }
}

// Reads the state SDL holds now, which backend_joy_update() refreshes; a button or port out of
// range counts as not pressed.
int backend_joy_down(int button, int port) {
    SDL_Joystick* j = stick(port);
    if (!j || button < 0 || button >= SDL_JoystickNumButtons(j)) return 0;
    return SDL_JoystickGetButton(j, button) ? 1 : 0;
}

}  // namespace plat
