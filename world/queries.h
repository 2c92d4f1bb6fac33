// Free-cell and walk queries of the level set-up. Both hand their result
// cell back in the framework's pointer globals `mx` (column) and `my` (row);
// the caller copies them at once (no frame routine runs meanwhile).
#pragma once

// A random empty cell of the inner square: repeats mx = Rand(1, 255),
// my = Rand(1, 255) until map there is 0. With no empty inner cell at all it
// makes no draw and leaves mx, my at 0 (the set-up never calls it so).
void findgap();

// The cells of findgap's next n tries (n <= 64) as grid indices, without
// drawing them: try t lies in the inner square, and the first k tries take
// 2k reals (RndSkip(2 * k)). For callers that test many tries in a row.
void PeekGapTries(int* cells, int n);

// A random walk of `steps` steps from (x, y) through empty cells; the end
// cell lands in mx, my. Direction 1 right, 2 left, 3 down, 4 up. Cells
// outside the grid read as rock, so no start makes it leave the grid.
void findWithin(int x, int y, int steps);
