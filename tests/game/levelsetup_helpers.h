// Shared by the level set-up tests: the layout checks every date must pass.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/setup/levelgrid.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "world/cave.h"
#include "world/lists.h"
#include "world/regions.h"

// The running game the level set-up tests set up and inspect.
inline Game game;

// A cave of dirt in a rock frame with the given rectangles (x0, y0, x1, y1)
// emptied and labelled, no enemies, no badge placed and no fallback counted.
inline void CraftCave(const std::vector<std::array<int, 4>>& holes) {
    FillCave();
    for (const auto& h : holes)
        for (int x = h[0]; x <= h[2]; ++x)
            for (int y = h[1]; y <= h[3]; ++y) map[CellIndex(x, y)] = TileEmpty;
    GetPam();
    LevelFallbacks = 0;
    EmptyList(baddies, bad);
    for (int s = 0; s <= 16; ++s) BadgeCellX[s] = BadgeCellY[s] = 0;
}

// "" when the layout just set up is winnable: start and exit on inner cells
// apart, every badge slot 1..16 on a cell of its own that holds its code,
// no badge on the exit, and each code 51..66 on exactly one cell.
inline std::string LayoutFault() {
    if (!InInner(game.px, game.py)) return "start off the inner square";
    if (!InInner(exitx, exity)) return "exit off the inner square";
    if (exitx == game.px && exity == game.py) return "exit on the start cell";
    for (int s = 1; s <= 16; ++s) {
        const int x = BadgeCellX[s], y = BadgeCellY[s];
        if (!InInner(x, y)) return "badge " + std::to_string(s) + " not placed";
        if (map[CellIndex(x, y)] != 50 + s) return "badge " + std::to_string(s) + " overwritten";
        if (x == exitx && y == exity) return "badge " + std::to_string(s) + " on the exit";
        for (int o = 1; o < s; ++o)
            if (BadgeCellX[o] == x && BadgeCellY[o] == y)
                return "badges " + std::to_string(o) + " and " + std::to_string(s) + " share a cell";
    }
    int count[17] = {};
    for (int i = 0; i < CaveCells; ++i)
        if (map[i] >= 51 && map[i] <= 66) ++count[map[i] - 50];
    for (int s = 1; s <= 16; ++s)
        if (count[s] != 1) return "code " + std::to_string(50 + s) + " on " + std::to_string(count[s]) + " cells";
    return "";
}
