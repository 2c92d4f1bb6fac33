/*
 * Keeps the weekday card texts and copies them into the shared card tables, where the card step
 * looks them up by slot. FillDayRules has to run before a day card is drawn.
 */
#include "game/dayrules.h"

#include "game/badges.h"

const char* const DayTitle[7] = {
    "Manic Monday",        "Tuesday Trekking", "Wider Wednesdays",    "Cramped Thursdays",
    "Friday Fever",        "Saturday Superstore", "Sundays of Darkness",
};

const char* const DayUsage[7] = {
    "Mondays are filled with evil.| |Enemy have twice the energy,|move at a faster rate|and there's plenty of them!",
    "Tuesday Treks bring you a|much wider game area|with Badges spread in a wider area.",
    "Wednesdays levels are usually|much more open|so your quest should|use much less digging.",
    "Thursdays level will|require a lot more digging.|Extra gems should aid you|in your quest.",
    "Fridays are played against|a ticking clock.| |Can you beat the timer?",
    "Saturdays begin in a simple manner.|Collect the mountain of badges|to get your quest off|to a flying start.",
    "Sundays are played in darkness.| |Locate the Badge of Visibility|to aid in your quest.",
};

void FillDayRules() {
    for (int day = 0; day < 7; ++day) {
        // Monday goes to slot 31 and Sunday to 31 + 6 = 37.
        Title[31 + day] = DayTitle[day];
        Usage[31 + day] = DayUsage[day];
    }
}
