/*
 * Holds the storage behind the game's globals and ties each short name to its member of gs or
 * carry, so a write through either name changes the same variable.
 */
#include "game/state.h"

#include "framework/weekdays.h"

int MyD = 0, MyM = 0, MyY = 0;

GameState gs;

// constinit makes the compiler reject a binding that would need run-time initialisation, so
// start-up code in other files can already use these names. The array references keep their full
// size, here 65 entries.
constinit int (&GotBadge)[65] = gs.GotBadge;
constinit int (&FlipBadge)[65] = gs.FlipBadge;
constinit int& IsDark = gs.IsDark;
constinit int (&grip)[50] = gs.grip;
constinit int& combo = gs.combo;
constinit int& combocount = gs.combocount;
constinit int& mapsize = gs.mapsize;
constinit int& levelred = gs.levelred;
constinit int& levelgreen = gs.levelgreen;
constinit int& levelblue = gs.levelblue;
constinit int& countdown = gs.countdown;
constinit int& endoftime = gs.endoftime;
constinit int& exitx = gs.exitx;
constinit int& exity = gs.exity;
constinit float& scrx = gs.scrx;
constinit float& scry = gs.scry;
constinit int& telex = gs.telex;
constinit int& teley = gs.teley;
constinit int& levelcells = gs.levelcells;
constinit int& LevelFallbacks = gs.LevelFallbacks;
constinit int (&BadgeCellX)[17] = gs.BadgeCellX;
constinit int (&BadgeCellY)[17] = gs.BadgeCellY;

CarryOver carry;

constinit int& bashed = carry.bashed;
constinit int& exits = carry.exits;
constinit int& exitt = carry.exitt;

int DarknessOfDay(int playDay) { return playDay == Weekday::Sunday ? 2 : 0; }
