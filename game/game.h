// The values of one running game that the frame steps are handed: the box,
// its limits and the working values the steps share. PlayGame makes a fresh
// one for each game, StartGame and the level set-up fill it, and every frame
// step is handed it. The game's values reached as globals are grouped beside
// it in game/state.h: what one game owns (gs), reset at every game's start,
// and what carries from one game to the next (carry: bashed, exits, exitt).
#pragma once

#include <cstdint>

struct Game {
    // The box.
    int px = 0, py = 0;          // its tile (1..255)
    int ox = 0, oy = 0;          // pixel offset within a move: a multiple of 4 in -60..60
    int power = 0, health = 0;   // 100 each when play begins
    int powermax = 100;          // power cap of this frame: 100, 150 with Stamina
    int healthmax = 100;         // health cap of this frame: 100, 150 with Healing

    // The camera target: the camera position that shows the box's top-left
    // corner at the centre of the virtual screen.
    float targetx = 0, targety = 0;

    // Tile tint of the level (set by the level set-up, fixed during play).
    int tintr = 0, tintg = 0, tintb = 0;

    int pulse = 0;               // radius of the running attraction pulse; 0 none

    // Movement values of the frame: set afresh by the movement step of every
    // frame before anything reads them.
    int step = 4;                // pixels a move goes on this frame: 4, 8 with Speed and Button 1
    int freeup = 0;              // 1 when the cell above the box's tile is not solid
    int freedown = 0;            // 1 when the cell below is not solid
    int freeleft = 0;            // 1 when the cell to the left is not solid
    int freeright = 0;           // 1 when the cell to the right is not solid
    int clawheld = 0;            // 1 once the Claw is held: the box can dig
    int digcost = 2;             // power one dig hit costs: 2, 1 with the Metal Claw
    int digpause = 15;           // action pause a dig hit sets: 15, 6 with Verocity

    // Friday time limit (set by that step on Fridays only; read by the tools).
    int timeleft = 0;            // ms left as of this frame's clock reading, 0 once out of time

    int endcode = 0;             // one of GameEnd (game/state.h); the loop runs while EndRunning
    // Frames played, 1 for the first frame of the loop; 64 bits, so a game
    // left running for years never overflows it.
    int64_t frame = 0;
};
