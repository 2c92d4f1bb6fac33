// The pause menu of a running game: freezes the game's picture, wobbles it
// and offers "Continue" (1) and "Quit" (99). The frame routine opens it on
// Esc while InGame is 1.
#pragma once

// What the pause menu (and so the frame routine) returns.
enum PauseResult : int {
    PauseNone = 0,      // the menu did not run
    PauseContinue = 1,  // "Continue"
    PauseQuit = 99,     // "Quit": the game ends with end code EndQuit
};

int PauseMe();

// Layout in virtual units for a virtual screen of w x h.
struct PauseLayout {
    float boxX, boxY;
    int boxW, boxH;
    int continueTop, quitTop;
    int itemLeft, itemLeftLit;
};
PauseLayout PauseLayoutFor(int w, int h);
