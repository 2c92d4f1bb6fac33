// Polled input: the backends feed key, mouse and joystick events into this
// state; the queries read it. Every query first takes in pending events, so
// a tap that goes down and up between two queries still counts as a hit.
#include <algorithm>
#include <deque>
#include <utility>

#include "platform/backend.h"
#include "platform/platform.h"

namespace plat {
namespace {

constexpr int kKeys = 256;
constexpr int kButtons = 4;      // mouse buttons 1..3
constexpr int kJoyPorts = 16;
constexpr int kJoyButtons = 32;
constexpr size_t kMaxChars = 256;  // typed characters kept when nobody reads them

struct InputState {
    bool keyDown[kKeys] = {};
    int keyHits[kKeys] = {};
    std::deque<int> chars;
    bool mouseDown[kButtons] = {};
    int mouseHits[kButtons] = {};
    int mouseX = 0, mouseY = 0;
    // After MoveVirtualMouse the exact virtual position is kept until the
    // pointer really moves, so a position beyond the window reads back as set.
    bool virtualExact = false;
    float virtualX = 0, virtualY = 0;
    int joyHits[kJoyPorts][kJoyButtons] = {};
};

InputState& state() {
    static InputState s;
    return s;
}

bool validKey(int key) { return key > 0 && key < kKeys; }
bool validButton(int b) { return b >= 1 && b < kButtons; }

// Scale from window pixels to virtual units on one axis.
float toVirtualScale(float virtualSize, int windowSize) {
    if (windowSize <= 0 || virtualSize <= 0) return 1.0f;
    return virtualSize / static_cast<float>(windowSize);
}

}  // namespace

void input_key(int vk, bool down, bool repeat) {
    if (!validKey(vk)) return;
    InputState& s = state();
    if (down) {
        if (!repeat) {
            s.keyDown[vk] = true;
            s.keyHits[vk]++;
        }
        // Keys whose character is a control code type it, with auto-repeat.
        if (vk == 8 || vk == 9 || vk == 13 || vk == 27) input_char(vk);
    } else {
        s.keyDown[vk] = false;
    }
}

void input_char(int c) {
    if (c <= 0 || c > 255) return;
    InputState& s = state();
    if (s.chars.size() >= kMaxChars) s.chars.pop_front();
    s.chars.push_back(c);
}

void input_mouse_move(int x, int y) {
    InputState& s = state();
    if (s.virtualExact && (x != s.mouseX || y != s.mouseY)) s.virtualExact = false;
    s.mouseX = x;
    s.mouseY = y;
}

void input_mouse_button(int button, bool down) {
    if (!validButton(button)) return;
    InputState& s = state();
    if (down && !s.mouseDown[button]) s.mouseHits[button]++;
    s.mouseDown[button] = down;
}

void input_joy_button(int port, int button, bool down) {
    if (port < 0 || port >= kJoyPorts || button < 0 || button >= kJoyButtons) return;
    if (down) state().joyHits[port][button]++;
}

void input_focus_lost() {
    InputState& s = state();
    std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
    std::fill(std::begin(s.mouseDown), std::end(s.mouseDown), false);
}

void input_clear() { state() = InputState(); }

}  // namespace plat

using plat::state;

int KeyDown(int key) {
    PollSystem();
    return plat::validKey(key) && state().keyDown[key] ? 1 : 0;
}

int KeyHit(int key) {
    PollSystem();
    return plat::validKey(key) ? std::exchange(state().keyHits[key], 0) : 0;
}

int GetChar() {
    PollSystem();
    auto& q = state().chars;
    if (q.empty()) return 0;
    int c = q.front();
    q.pop_front();
    return c;
}

// Forgets held keys too: a key still held reads as released until it is
// pressed again.
void FlushKeys() {
    PollSystem();
    auto& s = state();
    std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
    std::fill(std::begin(s.keyHits), std::end(s.keyHits), 0);
    s.chars.clear();
}

int MouseDown(int button) {
    PollSystem();
    return plat::validButton(button) && state().mouseDown[button] ? 1 : 0;
}

int MouseHit(int button) {
    PollSystem();
    return plat::validButton(button) ? std::exchange(state().mouseHits[button], 0) : 0;
}

void FlushMouse() {
    PollSystem();
    auto& s = state();
    std::fill(std::begin(s.mouseDown), std::end(s.mouseDown), false);
    std::fill(std::begin(s.mouseHits), std::end(s.mouseHits), 0);
}

int MouseX() {
    PollSystem();
    return state().mouseX;
}

int MouseY() {
    PollSystem();
    return state().mouseY;
}

float VirtualMouseX() {
    PollSystem();
    auto& s = state();
    if (s.virtualExact) return s.virtualX;
    return static_cast<float>(s.mouseX) *
           plat::toVirtualScale(VirtualResolutionWidth(), plat::window_width());
}

float VirtualMouseY() {
    PollSystem();
    auto& s = state();
    if (s.virtualExact) return s.virtualY;
    return static_cast<float>(s.mouseY) *
           plat::toVirtualScale(VirtualResolutionHeight(), plat::window_height());
}

void MoveMouse(int x, int y) {
    PollSystem();
    plat::backend_warp_mouse(x, y);
    auto& s = state();
    s.mouseX = x;
    s.mouseY = y;
    s.virtualExact = false;
}

void MoveVirtualMouse(float x, float y) {
    float sx = plat::toVirtualScale(VirtualResolutionWidth(), plat::window_width());
    float sy = plat::toVirtualScale(VirtualResolutionHeight(), plat::window_height());
    MoveMouse(static_cast<int>(x / sx), static_cast<int>(y / sy));
    auto& s = state();
    s.virtualExact = true;
    s.virtualX = x;
    s.virtualY = y;
}

// ---- joysticks ---------------------------------------------------------------
// A joystick query reads the joystick's current state, brought up to date
// on its own: it takes in no system events (no key, mouse or window event
// is handled under it). JoyHit counts the presses the event pump saw, so it
// takes in the pending events like the keyboard's queries.

int JoyCount() {
    plat::backend_joy_update();
    return plat::backend_joy_count();
}

std::string JoyName(int port) {
    plat::backend_joy_update();
    return plat::backend_joy_name(port);
}

int JoyButtonCaps(int port) {
    plat::backend_joy_update();
    return plat::backend_joy_caps(port);
}

namespace {
float joyAxis(int port, int axis) {
    plat::backend_joy_update();
    return plat::backend_joy_axis(port, axis);
}
}  // namespace

float JoyX(int port) { return joyAxis(port, 0); }
float JoyY(int port) { return joyAxis(port, 1); }
float JoyZ(int port) { return joyAxis(port, 2); }
float JoyR(int port) { return joyAxis(port, 3); }
float JoyU(int port) { return joyAxis(port, 4); }
float JoyV(int port) { return joyAxis(port, 5); }

float JoyHat(int port) {
    plat::backend_joy_update();
    return plat::backend_joy_hat(port);
}

int JoyDown(int button, int port) {
    plat::backend_joy_update();
    return plat::backend_joy_down(button, port);
}

int JoyHit(int button, int port) {
    PollSystem();
    if (port < 0 || port >= plat::kJoyPorts || button < 0 || button >= plat::kJoyButtons) return 0;
    int n = state().joyHits[port][button];
    state().joyHits[port][button] = 0;
    return n;
}
