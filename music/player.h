// The player tick: called once by every frame routine; while a song plays
// and its next row is due, plays exactly one row on the five tracks'
// channels (Channel[0..4]).
#pragma once

int OSVM_Play();

// Lead-in phase of the current row: 0, 1 in the section's last chord, 2 in
// its last 8 rows (for a chord line of a multiple of 4 letters).
int OSVM_LeadInPhase();
