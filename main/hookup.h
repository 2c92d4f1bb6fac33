// Points the framework's hooks at the layers above it.
#pragma once

// LoadGame, LoadScores, SaveScores, DrawScores, OSVM_Play.
void ConnectHooks();
