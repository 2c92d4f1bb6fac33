// playtool --monkey SEED: random held controls for many games in a row over
// random dates, in stretches between stretches of the bot's play (which
// take the box to the badges, powers and enemies), every frame checked
// against the game's invariants.
#pragma once

struct MonkeyRun {
    unsigned seed = 1;
    int games = 0;          // games to play; 0: until the time is up
    int seconds = 0;        // wall-clock bound; 0: none
    int framesPerGame = 12000;
};

// Plays the games, printing one line per game and a summary; returns the
// process status: 0 when every frame passed, 1 at the first broken
// invariant (its date, frame and what broke are printed).
int RunMonkey(const MonkeyRun& run);
