// Waits outside the frame routine that still take in the window's events,
// so a close request during the wait ends the program as in every loop.
#pragma once

// Sleeps about `ms` milliseconds in steps of at most 10 ms, taking in events
// at each step; the terminate request runs the exit sequence (Finish).
void SleepTakingEvents(int ms);
