/*
 * Answers whether a control code is held by polling the keyboard and joysticks at each call, and
 * in the other direction finds the code of an input being pressed. PlayKey and AnyPlayerKey look
 * up a binding in KeyV and pass it to key, while GetKey scans the devices. Both directions share
 * AxisActive, which measures against the rest positions in Stick, so those must be sampled before
 * axes read correctly.
 */
#include "framework/controls.h"

#include <string>

#include "framework/keycodes.h"
#include "framework/settings.h"
#include "platform/platform.h"

int StickCount = 0;
Joystick Stick[5];

void ClearJoysticks() {
    StickCount = 0;
    for (auto& s : Stick) s = Joystick{};
}

namespace {

// Axis value of joystick j (1..4) for axis parts 0..11, and its rest position.
float AxisValue(int j, int part) {
    int port = j - 1;
    switch (part / 2) {
    case 0: return JoyY(port);
    case 1: return JoyX(port);
    case 2: return JoyZ(port);
    case 3: return JoyU(port);
    case 4: return JoyV(port);
    default: return JoyR(port);
    }
}

float AxisRest(int j, int part) {
    switch (part / 2) {
    case 0: return Stick[j].y;
    case 1: return Stick[j].x;
    case 2: return Stick[j].z;
    case 3: return Stick[j].u;
    case 4: return Stick[j].v;
    default: return Stick[j].r;
    }
}

// Even parts are the negative direction of an axis, odd parts the positive one. With a rest of
// 0.1, part 2 is active below -0.2 and part 3 above 0.4.
bool AxisActive(int j, int part) {
    float v = AxisValue(j, part);
    float rest = AxisRest(j, part);
    if (part % 2 == 0) return v < rest - StickDeadZone;
    return v > rest + StickDeadZone;
}

// A usable joystick number: within the tables, in use and enabled.
bool StickUsable(int j) { return j >= 1 && j <= 4 && j <= StickCount && Stick[j].on != 0; }

}  // namespace

int key(int code) {
    if (code >= 10 && code <= 254 && KeyDown(code)) return 1;
    // Codes below the joystick range, and codes beyond the four joysticks of
    // the tables (the settings file can hold any number), never read as held.
    if (code < 300 || code >= 500) return 0;
    // Code 361 gives 361 / 50 - 5 = 2 and 361 % 50 = 11: joystick 2, part R+.
    int j = code / 50 - 5;
    int p = code % 50;
    if (!StickUsable(j)) return 0;
    if (p <= 11) return AxisActive(j, p) ? 1 : 0;
    if (p >= 30) return JoyDown(p - 30, j - 1) ? 1 : 0;
    if (p == 20 || p == 23 || p == 25 || p == 28) {
        if (Stick[j].hat != 1) return 0;
        float h = JoyHat(j - 1);
        // The ranges overlap so that a diagonal holds two directions: 0.125 counts as up and
        // right. Up alone needs the test for h >= 0, since a negative reading would pass h < 0.2.
        switch (p) {
        case 20: return (h >= 0 && (h > 0.8f || h < 0.2f)) ? 1 : 0;
        case 25: return (h > 0.1f && h < 0.4f) ? 1 : 0;
        case 28: return (h > 0.3f && h < 0.7f) ? 1 : 0;
        default: return (h > 0.6f && h < 0.9f) ? 1 : 0;
        }
    }
    return 0;
}

int PlayKey(int control, int player) {
    // Player 2's button 1 is slot 20 + 10 = 30.
    long slot = (long(player) - 1) * SlotsPerPlayer + control;
    if (slot < 0 || slot > 100) return 0;
    return key(KeyV[slot]);
}

bool AnyPlayerKey(int control) {
    for (int p = 1; p <= PlayerCount; ++p) {
        if (PlayKey(control, p)) return true;
    }
    return false;
}

int GetKey() {
    if (KeyDown(VkF11)) return 0;
    if (KeyDown(VkF12)) return 0;
    for (int k = 1; k <= 255; ++k) {
        if (KeyDown(k)) return k;
    }
    // Stick has entries only up to 4, whatever the count says.
    int count = StickCount > 4 ? 4 : StickCount;
    for (int j = 1; j <= count; ++j) {
        if (Stick[j].on == 0) continue;
        int base = 300 + 50 * (j - 1);
        for (int p = 0; p <= 11; ++p) {
            if (AxisActive(j, p)) return base + p;
        }
        if (Stick[j].hat == 1) {
            // Exact matches here, unlike the ranges in key: a diagonal yields no code and the scan
            // goes on to the buttons.
            float h = JoyHat(j - 1);
            if (h == 0.0f) return base + 20;
            if (h == 0.25f) return base + 25;
            if (h == 0.5f) return base + 28;
            if (h == 0.75f) return base + 23;
        }
        for (int b = 0; b <= 18; ++b) {
            if ((Stick[j].buttons >> b) & 1) {
                if (JoyDown(b, j - 1)) return base + 30 + b;
            }
        }
    }
    return 0;
}
