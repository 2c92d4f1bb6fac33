// The game's invariants, checked after every frame by playtool's monkey and
// bot runs: what must hold whatever the player does.
#pragma once

#include <string>

#include "game/game.h"

// Counts taken before a frame, to bound what the frame may add.
struct FrameCounts {
    size_t sucks = 0, shots = 0, enemies = 0;
};
FrameCounts CountsNow();

// "" when every invariant holds after a frame, else what broke.
std::string CheckFrame(const Game& g, const FrameCounts& before);
