// Region labelling of the carved cave.
#pragma once

// Labels the regions of empty cells (joined left/right/up/down) in `pam`:
// every empty cell gets the cell index of one cell of its region, the same
// for the whole region; every other cell holds its own index. No label is
// 0. Also counts the cells of every region into `pamc` at its label (pamc
// is 0 at every other index). Reads map, writes pam and pamc only.
void GetPam();

// True when (x1, y1) and (x2, y2) carry the same pam value (same region, or
// both visited). Out-of-grid cells never match.
bool SameRegion(int x1, int y1, int x2, int y2);
