// Scripted input of the headless backend: the test calls below feed the
// shared input state directly; joysticks are plain records the test edits.
#include <cmath>

#include "platform/backend.h"
#include "platform/headless.h"

namespace {

std::vector<headless::JoyState>& joys() {
    static std::vector<headless::JoyState> j;
    return j;
}

// Buttons held at the last pump, per port, to count presses as hits.
std::vector<uint32_t>& seenDown() {
    static std::vector<uint32_t> d;
    return d;
}

const headless::JoyState* joy(int port) {
    if (port < 0 || port >= static_cast<int>(joys().size())) return nullptr;
    return &joys()[static_cast<size_t>(port)];
}

float clampAxis(float v) {
    if (std::isnan(v)) return 0;
    return v < -1 ? -1 : (v > 1 ? 1 : v);
}

}  // namespace

namespace headless {

void KeyPress(int key) { plat::input_key(key, true, false); }
void KeyRelease(int key) { plat::input_key(key, false, false); }
void KeyTap(int key) {
    plat::input_key(key, true, false);
    plat::input_key(key, false, false);
}
void KeyRepeat(int key) { plat::input_key(key, true, true); }
void TypeChar(int c) { plat::input_char(c); }
void MouseMoveTo(int windowX, int windowY) { plat::input_mouse_move(windowX, windowY); }
void MouseButton(int button, bool down) { plat::input_mouse_button(button, down); }
void LoseFocus() { plat::input_focus_lost(); }

void SetJoysticks(const std::vector<JoyState>& j) {
    joys() = j;
    seenDown().assign(j.size(), 0);
    for (size_t i = 0; i < j.size(); ++i) seenDown()[i] = j[i].down;
}

JoyState& Joy(int port) {
    static JoyState none;
    if (port < 0 || port >= static_cast<int>(joys().size())) {
        none = JoyState();
        return none;
    }
    return joys()[static_cast<size_t>(port)];
}

}  // namespace headless

namespace plat {

void headless_input_reset() {
    input_clear();
    joys().clear();
    seenDown().clear();
}

// Buttons that went down since the last pump count as presses.
void headless_input_pump() {
    auto& seen = seenDown();
    seen.resize(joys().size(), 0);
    for (size_t p = 0; p < joys().size(); ++p) {
        uint32_t now = joys()[p].down & static_cast<uint32_t>(joys()[p].buttons);
        uint32_t went = now & ~seen[p];
        for (int b = 0; b < 32; ++b)
            if (went & (1u << b)) input_joy_button(static_cast<int>(p), b, true);
        seen[p] = now;
    }
}

// The scripted records are the joysticks' state: nothing to bring up to date.
void backend_joy_update() {}

int backend_joy_count() { return static_cast<int>(joys().size()); }

std::string backend_joy_name(int port) {
    const auto* j = joy(port);
    return j ? j->name : std::string();
}

int backend_joy_caps(int port) {
    const auto* j = joy(port);
    return j ? j->buttons : 0;
}

float backend_joy_axis(int port, int axis) {
    const auto* j = joy(port);
    if (!j || axis < 0 || axis > 5) return 0;
    return clampAxis(j->axis[axis]);
}

float backend_joy_hat(int port) {
    const auto* j = joy(port);
    return j ? j->hat : 0;
}

int backend_joy_down(int button, int port) {
    const auto* j = joy(port);
    if (!j || button < 0 || button > 31) return 0;
    uint32_t bit = 1u << button;
    return (j->down & bit) && (static_cast<uint32_t>(j->buttons) & bit) ? 1 : 0;
}

}  // namespace plat
