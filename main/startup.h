// The program body: first phase, start-up tables, start-up sequence and
// the title screen loop.
#pragma once

// Steps 1..7: platform, today's date, game name, credits, card texts.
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
