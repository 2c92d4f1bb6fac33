// A text summary of the level set-up just run, one item a line, cells as
// column then row: date, gamemode, start, exit, empty, badge 1..16, enemies,
// the first three enemies, flip9, flip12, gems, state, fallback.
#pragma once

#include <string>

#include "game/game.h"

std::string LevelSummary(const Game& g);
