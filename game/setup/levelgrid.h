// Grid scans of the level set-up that draw nothing: the checks made before
// each unbounded search, and the fixed picks of the fallback rules.
#pragma once

#include <functional>

#include "game/game.h"
#include "game/state.h"  // BadgeCellX, BadgeCellY: where the set-up put each badge slot

// The start region's label: pam at the start cell (g.px, g.py).
int StartLabel(const Game& g);

// Number of empty cells (code 0) of the inner square that `accept` takes.
int CountEmptyWhere(const std::function<bool(int x, int y)>& accept);
// Whether some empty inner cell passes `accept`.
bool AnyEmptyWhere(const std::function<bool(int x, int y)>& accept);

// The inner cell holding `code` (any code when code < 0) that passes
// `accept` and has the lowest `cost`; ties go to the first cell of the scan
// (column outer, row inner, both rising). False when no cell passes.
bool BestCell(int code, const std::function<bool(int x, int y)>& accept,
              const std::function<long(int x, int y)>& cost, int& bx, int& by);
