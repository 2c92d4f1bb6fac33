// The cave grid: `map` (tile codes), `pam` ("map" backwards: the work value
// per cell beside it, dig stamp, erosion count, then region label, then
// visited mark) and `pamc` (cells per region label, indexed by label).
// Cell (x, y), x and y 0..256, lives at index y * 260 + x; rows are 260
// elements apart although a row uses 257.
//
// Every cell access of the cave operations and of the level set-up, and
// every neighbour read of the game, goes through the bounds-checked
// accessors below: a cell outside the grid reads as rock (and as pam -1,
// which no label and no visited mark equals) and is never written. The
// hot loops of the set-up (the carving's stamps, the region labelling,
// findgap's tries) index cells they have already kept inside the grid.
#pragma once

constexpr int CaveCells = 70000;   // elements of each grid
constexpr int CaveStride = 260;    // elements per row
constexpr int CaveLast = 256;      // last column and row (rock border)

// Tile codes.
constexpr int TileEmpty = 0;
constexpr int TileDirt = 1;
constexpr int TileRock = 2;
constexpr int TileGem = 21;
constexpr int TileBadge1 = 51;     // badge of slot s is 50 + s (51..66)
constexpr int TileDigStep = 100;   // a dig hit adds this; 401 empties

extern int map[CaveCells];
extern int pam[CaveCells];
extern int pamc[CaveCells];
// Stamp counter of `dig`: +1 per point tried; the level start resets it.
extern int pams;

inline int CellIndex(int x, int y) { return y * CaveStride + x; }
inline bool InGrid(int x, int y) { return x >= 0 && x <= CaveLast && y >= 0 && y <= CaveLast; }
inline bool InInner(int x, int y) { return x >= 1 && x <= CaveLast - 1 && y >= 1 && y <= CaveLast - 1; }

// Bounds-checked cell access: the one way every cave operation and every
// neighbour read of the game reaches a cell.
inline int MapAt(int x, int y) { return InGrid(x, y) ? map[CellIndex(x, y)] : TileRock; }
inline void SetMap(int x, int y, int code) {
    if (InGrid(x, y)) map[CellIndex(x, y)] = code;
}
inline int PamAt(int x, int y) { return InGrid(x, y) ? pam[CellIndex(x, y)] : -1; }
inline void SetPam(int x, int y, int value) {
    if (InGrid(x, y)) pam[CellIndex(x, y)] = value;
}

// Tests on a tile code.
int  solid(int code);                 // 1 for 1, 2, 101, 201, 301; else 0
bool IsEmptyTile(int code);           // exactly 0
bool IsDiggable(int code);            // code mod 100 is 1 (1, 101, 201, 301)
bool IsGemTile(int code);             // 21
bool IsBadgeTile(int code);           // 51..99
int  BadgeSlotOf(int code);           // code - 50 for a badge tile, else 0
// One dig hit on a diggable code: +100, and 401 becomes 0 at once.
int  HitTile(int code);

// The level set-up's fill: dirt everywhere, rock on the border. pam is left.
void FillCave();
// Number of empty cells (tile code 0) in the whole grid.
int  CountEmpty();

// map, pam and pamc zeroed, as at program start.
void CreateCaveTables();
