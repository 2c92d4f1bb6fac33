// The frame routine every loop ends its frame with: score popups, Tab,
// global keys and the pause menu, options panel, overlays, pointer latch,
// pacing to about 60 frames per second, music tick, comments, flip, frame
// rate, close request.
#pragma once

extern int LastFrame;     // clock at the end of the previous frame routine
extern int Frametook;     // ms of the last frame (at least 1)
extern int frameavg;
extern int FramesPerSec;  // smoothed frame rate
extern int UseFPS;        // the rate loops hand to fps (not used for pacing)
extern int OptionScreen;  // 1 while the options panel is asked to be open
extern int optin;         // panel slide position, -300 hidden .. 20 open
// What one frame reads and counts: the frame routine latches the pointer
// and toggles SkipDraw, CLS3d starts the draw counts. Each member keeps its
// own name as a global reference (DrawCount and SkipDraw in framework/draw.h).
struct FrameValues {
    int mh1 = 0, mh2 = 0;  // left / right presses since the previous count
    int mx = 0, my = 0;    // pointer in virtual units, latched once per frame
    int wx = 0, wy = 0;    // mx, my of the previous frame
    int DrawCount[20] = {};  // images drawn this frame by category
    int SkipDraw = 0;      // toggled by every frame routine
};
extern FrameValues thisFrame;

extern int &mh1, &mh2;
extern int &mx, &my;
extern int &wx, &wy;
extern int fc;            // the overlay's "Collection" figure: no collector runs, so 0
// 1 (always, in the game): FrameWait paces every loop to about 60 frames a
// second. The frame benchmarks set 0, so a frame takes only its own time.
extern int FramePacing;

// The framework's millisecond clock (since program start).
int MMillisecs();

// `fps`, named for the frame rate it keeps, is the frame routine: it ends a
// frame. pointer 1 draws the pointer. Returns 0, or the pause
// menu's result (PauseContinue, PauseQuit) in the frame in which it ran.
int fps(int rate, int flag, int pointer);

// Parts of the frame routine, callable on their own.
void DrawDebugOverlay();
void DrawPointer();
void DrawComments();
// Sleeps 1 ms steps until 15 ms after LastFrame; bounded when the clock
// jumps backward or stalls. Returns at once while FramePacing is 0.
void FrameWait();
// Updates Frametook, frameavg, FramesPerSec, LastFrame and SkipDraw.
void FrameRate();

// Starts the frame clock: LastFrame is now.
void StartFrameClock();
