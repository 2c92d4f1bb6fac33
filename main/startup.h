// The program body: first phase, start-up tables, start-up sequence and
// the title screen loop.
#pragma once

// The first phase: the first tables, today's date, the game name and the
// window title, the credits and the day rules' card texts.
void FirstPhase();
// The tables, joysticks and defaults, before the data folder is entered.
void StartupTables();
// From the data folder to the end of the loading wait ("Finished Loading").
void StartupSequence();
// The state the title screen starts in once the display is open: overlay
// off, keyboard controls for four players, no game running.
void StartupState();
// Sleeps until the clock reaches `deadline`, taking in events; the
// terminate request ends the wait and starts the exit sequence.
void WaitLoading(int deadline);
// The whole body; never returns (the exit sequence ends the process).
[[noreturn]] void RunProgram();
