// The title screen loop and the state it carries from frame to frame.
#pragma once

struct TitleState {
    int slide = 0;        // slide-in counter 0..32
    int future = 0;       // the calendar drew the chosen day as a future day
    int startDown = 0;    // a start button was down at the last sample
    int startLatch = 0;   // set after a game until no start button is down
    int escLatch = 0;     // set after a game until Esc is up
    int navLatch = 0;     // set by a date step until no direction is held
    int quit = 0;         // Esc ended the loop
    int monthDays = 31;   // days in the month the calendar showed
    // The date the calendar drew last: GameMode and PlayDay belong to it.
    int drawnD = 0, drawnM = 0, drawnY = 0;
};

// Slide-in offset: 800 - 25 * counter.
inline int SlideOffset(const TitleState& s) { return 800 - 25 * s.slide; }

// One title frame: backdrop, slide-in, credits, settings hint, scores panel,
// start step, month header, calendar, date code, date steps, game name, the
// frame routine and the Esc test, in that order.
void TitleFrame(TitleState& s);
// GameMode = 1, counter 0, frames until Esc; then the exit sequence.
[[noreturn]] void RunTitleScreen();
