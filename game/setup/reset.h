// The level-start reset and the emptying of the previous game's lists.
#pragma once

#include "game/game.h"

// What the previous game leaves behind that the new one must not see: the
// combo chain, the grown minimap, the dig's stamp counter, the cards and
// shots still under way; the pointer is put just off the screen.
void LevelStartReset();

// Empties bullets, sucks, baddies and particles in this order and makes sp
// a new card record (all fields 0, not yet in splash).
void EmptyGameLists();

// Fills sp as the day card (x, y = the box's tile times 64, t 1, b PlayDay +
// 30) and appends it to splash.
void AddDayCard(const Game& g);
