// Display modes, opening the display and the virtual resolution.
#pragma once

// Resolution list, slots 1..MostResses (slot 0 empty).
extern int ResolutionW[2500];
extern int ResolutionH[2500];
extern int MostResses;
// Main and glow draw budget until the first engine test sets the budgets.
constexpr int kStartBudget = 50000;

// What one opening of the display sets: ChangeRes and the loads and engine
// test it runs fill these afresh at every opening (every "Apply"). Each
// member keeps its own name as a global reference, declared beside the code
// that uses it (display sizes here, fonts and images in framework/assets.h,
// budgets in framework/draw.h).
struct DisplayOpening {
    // Real display size in pixels (800 x 600 before the first opening).
    int MyScrw = 800, MyScrh = 600;
    // Virtual resolution everything is drawn in (1280 x 960, 1600 x 900 or 1440 x 900).
    int JScrw = 1280, JScrh = 960;
    int Font[20] = {};
    int BaseFont[20] = {};
    int Fontb[100] = {};
    int CommonIcons = 0, CommonIconsF = 0;
    int logo = 0, BwLogo = 0;
    int BadgeIcons = 0, BadgeGet = 0;
    // Draw budgets by category; until the first engine test the main and
    // glow budgets are generous and every other budget is 0.
    int DrawMax[20] = {0, kStartBudget, kStartBudget};
};
extern DisplayOpening display;

extern int &MyScrw, &MyScrh;
extern int &JScrw, &JScrh;
// 0 until a display has been opened once (the start-up splash sets it).
extern int FirstRun;

// Opens the display in the mode the settings ask for and reloads every
// asset that belongs to it. Falls back to the mode that last opened, then
// to an 800 x 600 window, when the display cannot be opened. Returns 0.
int ChangeRes();

// The first thing ChangeRes does: rebuilds the resolution list from the platform's
// modes and matches the requested size (sets Options[OptResolution], MyScrw, MyScrh).
void BuildResolutionList();

// Sets JScrw, JScrh and Options[OptWidescreen] from MyScrw x MyScrh, logging the
// widescreen lines; does not touch the platform.
void ChooseVirtualResolution();

// True when w x h is 16:10, 16:9 or 4:3 by the integer tests.
bool ListedShape(int w, int h);

// The resolution list emptied (slots 0..2499 zero).
void ClearResolutionList();
