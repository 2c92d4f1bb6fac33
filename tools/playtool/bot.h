// playtool --bot: a player that plays a date by itself through the controls
// a player has. It walks to the Claw, then to each Cornerstone and to the
// exit along the cheapest way, where dirt costs its dig time and the power
// it takes; it fetches gems when power runs short, and shoots enemies in
// its way when it holds Water or Flame.
#pragma once

#include <string>

#include "game/game.h"

struct Bot {
    // Set by the bot for the frame's report: what it is heading for.
    std::string goal;
    int stuckFrames = 0;   // frames at rest without a way to go on
    // Internal state between frames.
    int digPhase = 0;
    bool fetching = false;  // out to collect gems for power
    bool noPower = false;   // dirt ahead, too little power, no gem to fetch
    int lastPx = -1, lastPy = -1;
};

// The controls the bot holds in the next frame (bits by control number).
unsigned BotControls(Bot& bot, const Game& g);

// Why the bot cannot go on ("" while it can): no way to its goal, or no
// power to dig and no gem within reach.
std::string BotStuck(const Bot& bot);
