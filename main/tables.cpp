#include "main/tables.h"

#include "framework/assets.h"
#include "framework/comments.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/settings.h"
#include "framework/sfx.h"
#include "game/badges.h"
#include "main/joysticks.h"
#include "platform/platform.h"
#include "world/cave.h"
#include "world/images.h"
#include "world/lists.h"

// Every table below is a fixed-size program-wide array that exists from the
// start of the process; each owner's Create/Clear gives its tables their
// start contents, so the start-up leaves the same state however the process
// got here.

void CreateFirstPhaseTables() {
    CreateEnemyImageTable();
    CreateBadgeTables();
}

void CreateStartupTables() {
    CreateRecordLists();
    CreateCaveTables();
    CreateRegionTable();
    HideMouse();
    StartFrameClock();
    ResetDrawBudgets();
    ClearResolutionList();
    ClearFontSlots();
    ClearJoysticks();
    SampleJoysticks();
    ClearList(comments);
    // Zeroes Options and KeyV, then the default controls and settings.
    SetDefaults();
    ClearSoundTables();
}
