// The any-player test of a control: all four players steer the one box.
#pragma once

// 1 when one of players 1..PlayerCount holds the control, asked in that
// order and stopping at the first that holds it; else 0.
int AnyPlayerHolds(int control);
