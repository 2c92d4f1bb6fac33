// Free-cell and walk queries of the level set-up; each returns the cell it
// found.
#pragma once

// A cell of the grid: column x, row y.
struct GridCell {
    int x = 0, y = 0;
};

// A random empty cell of the inner square: repeats x = Rand(1, 255),
// y = Rand(1, 255) until map there is 0. With no empty inner cell at all it
// makes no draw and returns 0, 0 (the set-up never calls it so).
GridCell findgap();

// The cells of findgap's next n tries (n <= 64) as grid indices, without
// drawing them: try t lies in the inner square, and the first k tries take
// 2k reals (RndSkip(2 * k)). For callers that test many tries in a row.
void PeekGapTries(int* cells, int n);

// A random walk of `steps` steps from (x, y) through empty cells; returns the
// end cell. Direction 1 right, 2 left, 3 down, 4 up. Cells outside the grid
// read as rock, so no start makes it leave the grid.
GridCell findWithin(int x, int y, int steps);
