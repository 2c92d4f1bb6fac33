// The credits lines the title screen's credits panel lists.
#pragma once

#include <string>

// Slots 1..99; slot 0 is never used. Filled once at start-up.
extern std::string Credit[100];
// The next free slot of Credit: 1 at process start, 17 once filled.
extern int credits;

// Stores the sixteen credits lines in slots 1..16 (runs once).
void FillCredits();
