// The running game's result, which the score table stores in a new record
// at game over, and the player's name.
#pragma once

#include <string>

// What one game scores; cleared at every game's start (ClearGameResult).
struct GameResult {
    int score = 0;       // points of the running game; only Gimme adds to it
    int Mybadges = 0;    // badge flag word of the running game
    int MyBest[31] = {}; // result cells 1..30; cell 30 is 1 once the exit is reached
};
extern GameResult gameResult;

extern int& score;
extern int& Mybadges;
extern int (&MyBest)[31];

// score, Mybadges and MyBest[1..30] back to 0 (cell 0 is never used).
void ClearGameResult();

extern std::string MyName;  // "Player" until the score file or the name entry sets it
