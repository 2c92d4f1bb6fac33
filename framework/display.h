// Display modes, opening the display and the virtual resolution.
#pragma once

// Resolution list, slots 1..MostResses (slot 0 empty).
extern int ResolutionW[2500];
extern int ResolutionH[2500];
extern int MostResses;
// Real display size in pixels (800 x 600 before the first opening).
extern int MyScrw, MyScrh;
// Virtual resolution everything is drawn in (1280 x 960, 1600 x 900 or 1440 x 900).
extern int JScrw, JScrh;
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
