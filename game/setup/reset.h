// The start of a game: the one reset of what one game owns.
#pragma once

#include "game/game.h"

// Resets, in this order, what a new game must not inherit from the one
// before: GotBadge, FlipBadge and IsDark (GameEntry); the day's badge
// table; the combo chain, the minimap size, the pointer, the dig's stamp
// counter, the cards and the shots (LevelStartReset); the sucks, enemies
// and particles and a fresh card record (EmptyGameLists); the day card
// (AddDayCard); g.endcode; score, Mybadges, MyBest; g.ox, g.oy; the level
// set-up's fallbacks and badge cells. Draws no random number. Left alone:
// what carries over (carry: bashed, exits, exitt, game/state.h), the chosen
// date, the completed dates; the level set-up sets the rest.
void StartGame(Game& g);

// The steps of StartGame that tests and fixtures also run alone.
// GotBadge and FlipBadge cleared (0..64); IsDark chosen for PlayDay.
void GameEntry();
// The combo chain, the grown minimap, the dig's stamp counter, the cards
// and shots still under way; the pointer is put just off the screen.
void LevelStartReset();
// Empties bullets, sucks, baddies and particles in this order and makes sp
// a new card record (all fields 0, not yet in splash).
void EmptyGameLists();
// Fills sp as the day card (x, y = the box's tile times 64, t 1, b PlayDay +
// 30) and appends it to splash.
void AddDayCard(const Game& g);
