// The globals of the running game, and the entry of a game. They exist for
// the whole program, beside the Game that PlayGame makes for each game, but
// the entry and the level set-up set them afresh at every game's start;
// only `bashed` and the exit's animation (exits, exitt) carry over from one
// game to the next.
#pragma once

#include "framework/appstate.h"  // GameMode, PlayDay, InGame, GameStart
#include "scores/result.h"        // score, Mybadges, MyBest
#include "game/game.h"
#include "world/cave.h"
#include "world/images.h"
#include "world/lists.h"

// The date chosen on the title screen, set by the title screen only (its
// weekday PlayDay and date code GameMode live in framework/appstate.h).
extern int MyD, MyM, MyY;   // day 1..31, month 1..12, year

// Set afresh for every game (but bashed, exits, exitt).
extern int GotBadge[65];     // by badge slot: 1 once picked up this game
extern int FlipBadge[65];    // Combo, Protection: 1 when the slot holds its alternate
extern int IsDark;           // 2 in a Sunday game, else 0
// Region labels the level set-up has taken: [1] start, [2] Claw, [3] Water,
// [4] exit, [5..18] the other badges in the order placed ("grip" on them).
extern int grip[50];
extern int combo;            // kind of the enemy last hit by a shot (Combo badge)
extern int combocount;       // hits in a row on that kind
extern int mapsize;          // side of the minimap on screen, 256..JScrh
extern int levelred, levelgreen, levelblue;  // the level colour of the cave's textures
extern int countdown;        // ms left at which the next Friday warning beep sounds
extern int endoftime;        // the Friday time limit in ms (20..45 minutes)
extern int exitx, exity;     // the exit's cell (its map cell stays empty)
extern float scrx, scry;     // camera, cave pixels (follows its target by eighths)
extern int telex, teley;     // teleport marker (telex -1: none)
extern int bashed;           // action cooldown in frames; not reset per game
extern int exits, exitt;     // exit animation frame and timer; not reset per game

// The end code of a game.
enum GameEnd : int {
    EndRunning = 0,  // the frame loop goes on
    EndOver = 1,     // exit reached, health used up or Friday time out
    EndQuit = 99,    // "Quit" from the pause menu
};

// Darkness of the day: 2 on Sunday (weekday index 6), else 0.
int DarknessOfDay(int playDay);

// The entry of a game: GotBadge and FlipBadge cleared (0..64); IsDark
// chosen for PlayDay. Draws nothing.
void GameEntry();

// The opening of a game, up to the seeding with the date, into a fresh
// game g: GameEntry, the badge table, the level-start reset, the emptying
// of the game's lists and the day card; then score, Mybadges and
// MyBest[1..30] are cleared. Draws no random number.
void StartGame(Game& g);
