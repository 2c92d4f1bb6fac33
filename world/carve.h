// Carving and erosion of the cave (world/cave.h grid). The level set-up
// builds the cave of a date in this order, with no other draw in between:
//
//   SeedRnd(GameMode * 3);
//   FillCave();             // world/cave.h
//   CarveLattice();         // 289 dig calls
//   ErodeForDay(PlayDay);
//   GetPam();               // world/regions.h
//   ... placements with findgap / findWithin (world/queries.h)
//
// The cells depend on every draw of the platform generator and on the last
// bit of every double: keep -ffp-contract=off for this file.
#pragma once

// The level set-up's carving `dig` (not the box's digging in a game): carves
// a pocket around (x, y) in cells: 2001 points on 45 directions 8
// degrees apart, each r1 (1..w) across and r2 (1..h) up or down, w and h
// drawn once (3..8). Exactly 4004 Rand calls; writes only inner cells.
void dig(float x, float y);

// One erosion pass: pam of every inner cell becomes the count of empty cells
// in its 3 x 3 block; then every dirt cell (code 1) whose count exceeds `a`
// is emptied. No random draw.
void Erode(int a);

// The sine and cosine that dig uses for its point k (0..2000), i.e. of the
// radian value (8k as double) * 0.017453292519943295 rounded to double.
// Taken from a correctly rounded table, so every machine gets the same bits.
double DigSin(int k);
double DigCos(int k);

// Column and row of point k of a dig centred on (x, y), at reaches r1, r2:
// Int(x + r1 * sin) and Int(y - r2 * cos), each product and each sum
// rounded to double on its own.
int DigColumn(float x, int r1, int k);
int DigRow(float y, int r2, int k);

// The whole carving of the level set-up: 17 x 17 lattice, for bx 0..16 and
// by 0..16: ry = Rand(0, 16), rx = Rand(0, 16), dig(bx*16+rx, by*16+ry).
void CarveLattice();
// The erosion passes of a weekday (0 Monday .. 6 Sunday): Thursday Erode(7);
// other days Erode(2), Erode(5), and Wednesday also Erode(4).
void ErodeForDay(int playDay);
