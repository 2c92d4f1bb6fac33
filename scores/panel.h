// The score panel at the bottom right of the title screen: the history graph
// of the shown date's records, its ranking table, the thanks box and the
// details of the pointed-at or held record.
#pragma once

#include <memory>

#include "scores/scoretable.h"

// Ranking of the shown date: slots 1..25 hold its best records, best first;
// slot 0 and 26..49 stay empty. Filled at the start of every Graph call and
// emptied at its end, so no slot outlives the table it was taken from.
extern std::shared_ptr<Scores> HighTable[50];
// The record whose details the panel shows; set within a Graph call only.
extern std::shared_ptr<Scores> drawscore;
// Held selection: 0 none, k graph column k, 1000 + r ranking row r.
extern int HoldMe;
// Scroll offset of the history graph, 0..1000 in steps of 8.
extern int fscroll;

// Draws the panel slid in by `slide` for the records of date code `mode`
// with that level and flags, and prunes that date's records beyond its 50
// newest that are not among its 25 best. 1 when a matching record completed
// its day (pruned ones included).
int Graph(int slide, int mode, int level, int flags);

// After a game: the graph unscrolled, nothing held.
void ResetScorePanel();
