// The game images: tile strips, the box and its badge marks, gems, pulse
// ring, shots, enemies, darkness overlays, particles and the minimap image
// whose pixels the game writes. All handles are 0 before the first load.
#pragma once

extern int Gritty, gritty2, gritty3, gritty4;  // tile strips, 64 frames of 64 x 64
extern int box;        // "boxes.png", 16 frames of 64 x 64
extern int boxO;       // "boxesb.png", badge marks, 16 frames of 16 x 16
extern int gem, circle, flame, water;
extern int badi[10];   // 1..5: enemy kinds; 0 and 6..9 stay 0
extern int dark, notasdark;
extern int white;      // particles, 64 frames of 8 x 8
extern int mapI;       // minimap, 256 x 256, one pixel per cell (x, y 0..255)

// Minimap rebuild request: the game redraws mapI while it is 1 and clears
// it. Every image load sets it, since the new minimap image is blank.
extern int redomap;

// Minimap pixel colours (0xAARRGGBB).
constexpr unsigned MapVisitedARGB = 0xFF009900u;
constexpr unsigned MapBadgeARGB = 0xFFFF8888u;
constexpr unsigned MapOtherARGB = 0x55000000u;

// `LoadGame` loads the game's images (not a saved game): the display set-up's
// game-image step (main points hook::LoadGame here): runs the
// engine test AimFor(60, 2), then loads every image from the working (week)
// folder, freeing the image each handle held before, and creates a fully
// transparent minimap. A file that does not load leaves its handle 0 and is
// named in the debug log and the comment feed. Returns 0.
int LoadGame();
// LoadGame without the engine test: the images and the blank minimap only.
void LoadGameImages();

// Frees every game image and sets the handles to 0.
void FreeGameImages();

// The enemy image table as at program start (every handle 0).
void CreateEnemyImageTable();
