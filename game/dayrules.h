// The day rules texts: one title and one card description per weekday,
// stored in slots 31..37 (Monday..Sunday) of the card text tables.
#pragma once

// Weekday index 0 Monday .. 6 Sunday.
extern const char* const DayTitle[7];
extern const char* const DayUsage[7];

// Stores the seven pairs into Title[31..37] and Usage[31..37].
void FillDayRules();
