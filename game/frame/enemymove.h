// The moves of one enemy in its turn of the enemy pass: its speed, the
// advance of a step under way, the chase of the box and the wandering.
// The random draws come from `draw(low, high)`, an integer from low to high
// inclusive: the shared generator in play, a script in the tests.
#pragma once

#include "framework/weekdays.h"
#include "platform/platform.h"
#include "world/cave.h"
#include "world/lists.h"

// Pixels per frame an enemy covers in a step: the higher kinds are faster,
// and on Mondays, the day of stronger enemies, every kind is faster still.
// The Monday factor is taken in single precision and truncated: any other
// rounding would move the enemies otherwise and break the replays.
inline int EnemySpeed(int kind, int playDay) {
    int speed = kind;
    if (kind == 4) speed = 6;
    if (kind == 5) speed = 8;
    if (playDay == Weekday::Monday) speed = static_cast<int>(static_cast<float>(speed) * 2.2f);
    return speed;
}

// Carries one axis of a step under way on by `speed`, away from 0; an
// offset that reaches a whole cell becomes 0 and the tile moves on by one
// (the pixels beyond the cell are dropped). An offset of 0 stays.
inline void AdvanceAxis(int& offset, int& tile, int speed) {
    if (offset > 0) {
        offset += speed;
        if (offset >= 64) { offset = 0; ++tile; }
    }
    if (offset < 0) {
        offset -= speed;
        if (offset <= -64) { offset = 0; --tile; }
    }
}

// Carries a step under way on, each axis by the sign of its offset.
inline void AdvanceStep(die& e, int speed) {
    AdvanceAxis(e.ox, e.x, speed);
    AdvanceAxis(e.oy, e.y, speed);
}

// True when the enemy notices the box on tile (px, py): fewer than 7 times
// its kind tiles away on each axis, and on a cell with the box's region
// label (so in the visited part of the cave while the box stands there).
inline bool InChaseWindow(const die& e, int px, int py) {
    const int bound = 7 * e.t;
    return Abs(e.x - px) < bound && Abs(e.y - py) < bound && PamAt(e.x, e.y) == PamAt(px, py);
}

// One draw of 1 in 10 for each side on which the box lies: right, left,
// down, up; each that gives 1 sets the wanted direction that way, so the
// row side, drawn last, wins over the column side.
template <class Draw>
void ChaseDraws(die& e, int px, int py, Draw&& draw) {
    if (e.x < px && draw(1, 10) == 1) e.d = 2;
    if (e.x > px && draw(1, 10) == 1) e.d = 4;
    if (e.y < py && draw(1, 10) == 1) e.d = 3;
    if (e.y > py && draw(1, 10) == 1) e.d = 1;
}

// Tile steps of the directions 1 up, 2 right, 3 down, 4 left.
inline constexpr int EnemyStepX[5] = {0, 0, 1, 0, -1};
inline constexpr int EnemyStepY[5] = {0, -1, 0, 1, 0};

// An enemy at rest acts with odds 1 in (10 - kind): it keeps its direction
// unless a draw of 1 in 8 gives 7 or it has none, when it draws a new one;
// then it starts a step that way into a cell that is not solid, or drops
// the direction when the cell is solid.
template <class Draw>
void Wander(die& e, int speed, Draw&& draw) {
    if (e.ox != 0 || e.oy != 0) return;
    if (draw(1, 10 - e.t) != 1) return;
    if (draw(1, 8) == 7 || e.d == 0) e.d = draw(1, 4);
    if (e.d < 1 || e.d > 4) return;
    if (solid(MapAt(e.x + EnemyStepX[e.d], e.y + EnemyStepY[e.d]))) {
        e.d = 0;
    } else {
        e.ox = EnemyStepX[e.d] * speed;
        e.oy = EnemyStepY[e.d] * speed;
    }
}

// The moves of one turn, in order: the advance of the step under way, the
// chase draws when the box is within the window, the wandering.
template <class Draw>
void MoveEnemy(die& e, int speed, int px, int py, Draw&& draw) {
    AdvanceStep(e, speed);
    if (InChaseWindow(e, px, py)) ChaseDraws(e, px, py, draw);
    Wander(e, speed, draw);
}
