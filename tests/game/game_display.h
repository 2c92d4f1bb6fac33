// The headless display the game tests draw on: a fresh platform, an 800 x
// 600 window and the 1280 x 960 virtual resolution the game then uses.
#pragma once

#include "framework/display.h"
#include "platform/headless.h"
#include "platform/platform.h"

// True once the display is open.
inline bool OpenGameDisplay() {
    headless::Reset();
    if (Graphics(800, 600, 0) != 1) return false;
    SetVirtualResolution(1280, 960);
    JScrw = 1280;
    JScrh = 960;
    return true;
}
