/*
 * Brings up the game without a window for the developer tools. It moves into the scratch data
 * first, then fills tables and settings, opens the display and loads the images last. A failed
 * step returns false at once and skips the rest.
 */
#include "tools/playtool/opengame.h"

#include <cstdio>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/settings.h"
#include "game/dayrules.h"
#include "main/hookup.h"
#include "main/tables.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tools/playtool/scratchdata.h"
#include "world/images.h"

bool OpenHeadlessGame(const char* tool, int w, int h) {
    if (!EnterScratchDataFolder(tool)) return false;
    // The week folder is looked up inside the scratch copy, so this has to follow
    // EnterScratchDataFolder.
    if (!ChangeDir(WeekFolder())) {
        std::fprintf(stderr, "%s: no data folder Files/%s beside the tool\n", tool, WeekFolder().c_str());
        return false;
    }
    // The game's hooks: score popups age, the music ticks, as in the game.
    ConnectHooks();
    headless::SetDrawLogLimit(20000);
    CreateFirstPhaseTables();
    FillDayRules();
    CreateStartupTables();
    SetDefaults();
    // Set after SetDefaults so that the caller's size is the one that counts.
    MyScrw = w;
    MyScrh = h;
    ChooseVirtualResolution();
    if (!Graphics(w, h, 0)) return false;
    SetVirtualResolution(static_cast<float>(JScrw), static_cast<float>(JScrh));
    LoadCommon();
    UseFPS = 60;
    DrawMax[1] = 4000;
    DrawMax[2] = 4000;
    DrawMax[3] = 2000;
    LoadGameImages();
    return true;
}
