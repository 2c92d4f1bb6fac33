// The level-start reset and the emptying of the previous game's lists.
#pragma once

#include "game/game.h"

// combo, combocount = 0; mapsize = 256; pointer to (JScrw + 1, JScrh + 1);
// pams = 0; splash and bullets emptied (sp, bul empty).
void LevelStartReset();

// Empties bullets, sucks, baddies and particles in this order and makes sp
// a new card record (all fields 0, not yet in splash).
void EmptyGameLists();

// Fills sp as the day card (x, y = the box's tile times 64, t 1, b PlayDay +
// 30) and appends it to splash.
void AddDayCard(const Game& g);
