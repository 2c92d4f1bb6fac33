// The headless game session that playtool's modes share: the display and
// the assets opened once, a game of a date started, controls held.
#pragma once

#include <string>

#include "game/game.h"

// Opens the headless display at w x h with its virtual resolution and loads
// the assets from the data folder beside the tool. False with a message on
// stderr when that fails.
bool OpenSession(int w, int h);

// The opening of a game of a date as the title screen starts it, then the
// level set-up into g.
void StartDate(int y, int m, int d, Game& g);

// Holds player 1's bound keys for the controls whose bits are set in
// `held`, releases the others; `down` is what was held before.
void HoldControls(unsigned held, unsigned& down);
