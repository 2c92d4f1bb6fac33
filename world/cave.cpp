/*
 * Holds the cave grids as global arrays and the rules for tile codes. FillCave and CountEmpty
 * reach cells through the checked accessors, while CreateCaveTables clears the arrays whole,
 * unused elements included, and leaves pams alone.
 */
#include "world/cave.h"

#include <algorithm>
#include <iterator>

int map[CaveCells];
int pam[CaveCells];
int pamc[CaveCells];
int pams = 0;

int solid(int code) {
    switch (code) {
    // Rock (2) is the one solid code that IsDiggable refuses.
    case 1: case 2: case 101: case 201: case 301: return 1;
    default: return 0;
    }
}

bool IsEmptyTile(int code) { return code == TileEmpty; }
bool IsDiggable(int code) { return code % 100 == 1; }
bool IsGemTile(int code) { return code == TileGem; }
bool IsBadgeTile(int code) { return code > 50 && code < 100; }
int BadgeSlotOf(int code) { return IsBadgeTile(code) ? code - 50 : 0; }

int HitTile(int code) {
    // Dirt goes 1, 101, 201, 301, and the fourth hit makes 401, which becomes empty.
    code += TileDigStep;
    return code == 401 ? TileEmpty : code;
}

void FillCave() {
    for (int x = 0; x <= CaveLast; ++x)
        for (int y = 0; y <= CaveLast; ++y)
            SetMap(x, y, (x == 0 || y == 0 || x == CaveLast || y == CaveLast) ? TileRock : TileDirt);
}

int CountEmpty() {
    int n = 0;
    for (int y = 0; y <= CaveLast; ++y)
        for (int x = 0; x <= CaveLast; ++x)
            if (MapAt(x, y) == TileEmpty) ++n;
    return n;
}

void CreateCaveTables() {
    std::fill(std::begin(map), std::end(map), 0);
    std::fill(std::begin(pam), std::end(pam), 0);
    std::fill(std::begin(pamc), std::end(pamc), 0);
}
