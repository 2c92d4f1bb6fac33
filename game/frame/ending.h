// Frame steps 21 to 23: the end of health, the frame routine, the end of a game.
#pragma once

#include "game/game.h"

// Health at 0 or below ends the game.
void EndOnNoHealth(Game& g);

// The frame routine: score popups, the pause menu, the frame shown. "Quit"
// ends the game.
void EndFrame(Game& g);

// Once the game has ended: its closing sound and text.
void GameOverDisplay(Game& g);
