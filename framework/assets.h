// Common assets loaded at every opening of the display: fonts, icons,
// logos, badge images, the badge jingle, the numbered sound effects.
#pragma once

#include <string>

#include "framework/display.h"  // DisplayOpening

inline const std::string MainFont = "SVBasicManual";
inline const std::string SubFont = "Blue Highway";
inline const std::string ThirdFontFile = "Acknowledge TT QVT.ttf";

// Image-font handles, slots 1..13 as FontSlot names them (0 and 14..19 stay 0).
extern int (&Font)[20];
// Font[n] at its base size (size factor 1); the same handle as Font[n] on
// displays 900 pixels wide and more. For rows stacked at a fixed pitch (the
// debug overlay, the game name, the thanks box, the month header), which the
// enlarged sizes of a smaller display would run into each other, and for the
// closing screen, whose 640 x 480 layout is drawn for the base sizes.
extern int (&BaseFont)[20];
// Font bank: face f (1..3) at size step s (0..8) at (f - 1) * 10 + s.
extern int (&Fontb)[100];
extern int& CommonIcons;  // icons.png, 64 frames of 16 x 16, masked
extern int& CommonIconsF;  // the same, masked and filtered
extern int& logo;
extern int& BwLogo;
extern int& BadgeIcons;    // badges.png of the week folder, 16 frames of 64 x 64
extern int& BadgeGet;     // badgeget.wav
// Set once the score file has been read (only the first opening reads it).
extern int ScoresRead;

// Loads everything above from Common/ and the week folder, freeing what
// each handle held before (every "Apply" loads them again); shows the
// start-up splash on the first call. Expects and leaves the week folder as
// working folder. Returns 0.
int LoadCommon();

// Returns `handle`. A 0 is a file of the working folder that did not load:
// the debug log and the comment feed name it and say whether it is
// missing, a folder, unreadable or damaged.
int CheckLoad(int handle, const std::string& file);
// Stores `fresh` in `handle` and hands the handle it replaces (unless 0 or
// the same) to `release` (FreeImage, FreeSound, FreeImageFont).
void ReplaceHandle(int& handle, int fresh, void (*release)(int));

// Selects a font of the font bank. Returns 0.
int UseFont(int face, int size);

// Size factors for a display width: both 1 from 900 px, 1.2 / 1.4 below
// 900, 1.5 / 2 below 600.
void FontFactors(int displayWidth, float& first, float& second);
// Pixel height of Font[slot] (1..13) at a display width.
int FontPixelSize(int slot, int displayWidth);
// The face (1 main, 2 second, 3 third) of Font[slot], 0 for no slot; the
// file name of a face in the Common folder.
int FontFace(int slot);
std::string FaceFile(int face);
// Pixel height of font bank step s (0..8) at a display width.
int FontBankPixelSize(int step, int displayWidth);

// The start-up splash: diagonal blue bands, both logos, the jingle, one flip.
void ShowSplash();

// Font and Fontb emptied (no handles), as at program start.
void ClearFontSlots();
