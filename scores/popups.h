// Score popups: every point a game earns rises from where it was earned
// and fades out over 120 frame routines.
#pragma once

#include <memory>

#include "platform/list.h"

// `ore` (of "scoreget", its list): one rising score popup.
struct ore {
    int n = 0;        // points shown
    float x = 0, y = 0;
    int t = 0;        // frame routines left
    int r = 0, g = 0, b = 0;
};

extern TList<ore> scoreget;
extern std::shared_ptr<ore> sc;

// Adds points to the running game's score and shows them at (x, y).
int Gimme(int points, int x, int y, int r, int g, int b);
// Ages and draws every popup, oldest first; the frame routine calls it first.
int DrawScores();
