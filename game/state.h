// The values of the running game that are reached as globals, grouped by
// lifetime. The process holds one of each group for its whole run:
//   GameState (gs)    what one game owns; StartGame (game/setup/reset.h)
//                     resets what must not leak from the previous game and
//                     the level set-up fills the rest.
//   CarryOver (carry) what deliberately carries from one game to the next.
// Each member keeps its own name as a global reference, so the code that
// reads `combo` or `GotBadge[s]` reads the member of the group.
// The box and the frame steps' working values are in the Game that PlayGame
// makes for each game (game/game.h). The game's lists, the cave grids, the
// result (score, Mybadges, MyBest) and GameStart belong to lower layers
// (world/, scores/result.h, framework/appstate.h); StartGame resets them too.
#pragma once

#include "framework/appstate.h"  // GameMode, PlayDay, InGame, GameStart
#include "scores/result.h"        // score, Mybadges, MyBest
#include "game/game.h"
#include "world/cave.h"
#include "world/images.h"
#include "world/lists.h"

// The date chosen on the title screen, set by the title screen only (its
// weekday PlayDay and date code GameMode live in framework/appstate.h); it
// outlives the games played on it.
extern int MyD, MyM, MyY;   // day 1..31, month 1..12, year

// What one game owns.
struct GameState {
    int GotBadge[65] = {};   // by badge slot: 1 once picked up this game
    int FlipBadge[65] = {};  // Combo, Protection: 1 when the slot holds its alternate
    int IsDark = 0;          // 2 in a Sunday game, else 0
    // Region labels the level set-up has taken: [1] start, [2] Claw, [3] Water,
    // [4] exit, [5..18] the other badges in the order placed ("grip" on them).
    int grip[50] = {};
    int combo = 0;           // kind of the enemy last hit by a shot (Combo badge)
    int combocount = 0;      // hits in a row on that kind
    int mapsize = 0;         // side of the minimap on screen, 256..JScrh
    int levelred = 0, levelgreen = 0, levelblue = 0;  // the level colour of the cave's textures
    int countdown = 0;       // ms left at which the next Friday warning beep sounds
    int endoftime = 0;       // the Friday time limit in ms (20..45 minutes)
    int exitx = 0, exity = 0;  // the exit's cell (its map cell stays empty)
    float scrx = 0, scry = 0;  // camera, cave pixels (follows its target by eighths)
    int telex = 0, teley = 0;  // teleport marker (telex -1: none)

    // What the level set-up found (read by the tools and the tests).
    // Number of empty cells counted after the exit is placed (before any
    // badge); the enemy count and the gem tries divide it.
    int levelcells = 0;
    int LevelFallbacks = 0;  // fallback rules the set-up took (LevelFallback bits, levelsetup.h)
    // Where the set-up put each badge slot (1..16); 0, 0 until placed.
    int BadgeCellX[17] = {}, BadgeCellY[17] = {};
};
extern GameState gs;

extern int (&GotBadge)[65];
extern int (&FlipBadge)[65];
extern int& IsDark;
extern int (&grip)[50];
extern int& combo;
extern int& combocount;
extern int& mapsize;
extern int &levelred, &levelgreen, &levelblue;
extern int& countdown;
extern int& endoftime;
extern int &exitx, &exity;
extern float &scrx, &scry;
extern int &telex, &teley;
extern int& levelcells;
extern int& LevelFallbacks;
extern int (&BadgeCellX)[17], (&BadgeCellY)[17];

// What carries from one game to the next: no game's start resets it, so the
// cooldown and the exit's animation go on where the last game left them.
struct CarryOver {
    int bashed = 0;          // action cooldown in frames
    int exits = 0, exitt = 0;  // exit animation frame and timer
};
extern CarryOver carry;

extern int& bashed;
extern int &exits, &exitt;

// The end code of a game.
enum GameEnd : int {
    EndRunning = 0,  // the frame loop goes on
    EndOver = 1,     // exit reached, health used up or Friday time out
    EndQuit = 99,    // "Quit" from the pause menu
};

// Darkness of the day: 2 on Sunday (weekday index 6), else 0.
int DarknessOfDay(int playDay);
