// The title screen's surroundings for a test: a 1280 x 960 headless display
// at virtual 1280 x 960, no completed date, today and the chosen date set.
#pragma once

#include <gtest/gtest.h>

#include "framework/appstate.h"
#include "framework/display.h"
#include "game/state.h"
#include "main/chosendate.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "world/lists.h"

class TitleScreenTest : public ::testing::Test {
protected:
    // Opens the display and makes d-m-y both today and the chosen date.
    void OpenTitleScreen(int d, int m, int y) {
        headless::Reset();
        Graphics(1280, 960, 0);
        SetVirtualResolution(1280, 960);
        JScrw = 1280;
        JScrh = 960;
        ClearList(complete);
        ToD = d; ToM = m; ToY = y;
        MyD = d; MyM = m; MyY = y;
        PlayDay = 0;
    }
    void TearDown() override { ClearList(complete); }
};
