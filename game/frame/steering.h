// The box's four sides, the action pause and the players' steps and digs
// (part of frame step 8).
#pragma once

#include "game/game.h"

// One side of the box's tile, in the order the game takes them: up, down,
// left, right.
struct BoxSide {
    int control;         // the direction control that steps or digs this way
    int dx, dy;          // the neighbour cell from the box's tile
    int Game::*free;     // its open flag
    int Game::*offset;   // the offset a step this way starts
    int sign;            // -1 toward smaller coordinates, +1 toward larger
};
extern const BoxSide BoxSides[4];

// The action pause `bashed`: cleared in a frame in which no player holds a
// direction, Button 1 or Button 3, else counted down by 1; and the dig
// pause of the frame (15, 6 with Verocity).
void ActionPause(Game& g);

// While no player holds Button 2: for players 1..4 and up, down, left,
// right, a held direction with the box at rest first digs the neighbour
// (dirt, pause 0, the Claw held, power enough) and then starts a step
// toward it when that side was open. At most one dig and one step a frame.
void SteerAndDig(Game& g);
