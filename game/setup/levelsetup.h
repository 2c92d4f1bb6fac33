// The level set-up of a game: from the seed to the first frame. Everything
// it lays out (cave, start, exit, badges, enemies, gems) is a function of
// the date code GameMode and the weekday PlayDay, through the one seeded
// generator: every draw below is made in a fixed order, and adding or
// dropping one changes the caves of all dates.
//
// The searches for the exit, the badges, the enemies and the start gems
// would never end on a cave that holds no acceptable cell. Before each of
// them the set-up checks the grid, without drawing, whether such a cell
// exists; only when none does it takes a fixed rule of its own (no draws)
// and notes it in LevelFallbacks. Every other date keeps its draws.
#pragma once

#include <string>

#include "game/game.h"
#include "game/state.h"  // levelcells, LevelFallbacks: what the set-up found

// Fallback rules a set-up took (bit flags in LevelFallbacks, see
// LevelFallbackNames).
enum LevelFallback {
    FallbackExit = 1,        // no empty cell outside the start region: exit on dirt
    FallbackWater = 2,       // the Water walk ended on the Claw: Water moved
    FallbackBadgeReach = 4,  // no free region within a badge's reach: nearest distance
    FallbackBadgeRegion = 8, // no free region at all: badge laid into dirt
    FallbackEnemyFar = 16,   // no cell far enough for an enemy: farthest cell
    FallbackEnemySkip = 32,  // no empty cell outside the start region: enemy left out
    FallbackStartGems = 64,  // start region too small for five gems: the rest left out
};
// "NONE", or the names of the rules taken, blank-separated, in bit order:
// exit water badge-reach badge-region enemy-far enemy-skip start-gems.
std::string LevelFallbackNames(int flags);

// The steps, in the order LevelSetup runs them.
void SeedLevel();          // the shared generator seeded from the date code alone
void BuildCave();          // rock frame, carved pockets, the weekday's erosion, region labels
void PlaceStart(Game& g);         // findgap: g.px, g.py; grip[1]
void DrawLevelColour(Game& g);    // levelred/green/blue, g.tintr/g/b (25 December fixed)
void SetGameTimers();             // start sound, countdown, endoftime
void PlaceExit(const Game& g);    // exitx, exity, grip[4]
void PlaceClawAndWater(const Game& g);  // levelcells; the Claw and the Water by walks from the start
int PlaceBadges(const Game& g);   // the other fourteen by wanted distance; the last distance wanted
void PlaceEnemies(const Game& g); // baddies, and which badge the Combo and Protection slots hold
void PlaceGems(const Game& g);    // the scatter, then five gems in the start region
void StartOfPlay(Game& g);        // health, power, camera, redomap, pulse, telex, GameStart

// The whole set-up after StartGame (game/setup/reset.h): SeedLevel .. StartOfPlay.
void LevelSetup(Game& g);
// StartGame, then LevelSetup: a game's opening as PlayGame runs it.
void SetUpGame(Game& g);

// Helpers of the set-up (no draws).
// Int(Sqr(dx * dx + dy * dy)): the whole-tile distance between two cells.
int CellDistance(int x1, int y1, int x2, int y2);
// Sets the chosen date (MyD, MyM, MyY, GameMode, PlayDay) as the title
// screen would for that date.
void ChooseDate(int year, int month, int day);
