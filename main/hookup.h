// Points the framework's hooks at the layers above it.
#pragma once

// LoadGame, LoadScores, SaveScores, DrawScores, OSVM_Play.
void ConnectHooks();
// GameBadges = 16 and a cleared MyBest, once the display is open.
void SetGameValues();
