// Frame step 20: health, power and score.
#pragma once

#include <string>

#include "game/game.h"

// Top left, the health icon and figure and below them the power icon and
// figure, each figure in its warning colour: green from 50 up, orange below
// 50, below 25 red or, in the first 250 ms of every 500 of the clock, pale
// yellow; top centre, the score line.
// Leaves the HUD font and the score's green set for the Friday clock.
void DrawHud(Game& g);

// The score as ten digits with leading zeros. The score is a 32-bit count
// that wraps; its bits are shown unsigned, so a score that ran past
// 2147483647 keeps counting up in ten digits.
std::string ScoreLine(int score);
