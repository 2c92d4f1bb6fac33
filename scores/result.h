// The running game's result, which the score table stores in a new record
// at game over, and the player's name.
#pragma once

#include <string>

extern int score;        // points of the running game; only Gimme adds to it
extern int Mybadges;     // badge flag word of the running game
extern int MyBest[31];   // result cells 1..30; cell 30 is 1 once the exit is reached
extern std::string MyName;  // "Player" until the score file or the name entry sets it
