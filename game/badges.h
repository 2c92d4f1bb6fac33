// The badge table: card titles, card descriptions and wanted distances of
// the sixteen badge slots and the two alternates (text slots 17 and 18).
#pragma once

#include <string>

// Card texts, 50 each: 1..18 the badges (written here at every game start),
// 31..37 the day rules titles and descriptions (written by the title
// screen's start-up). "|" separates description lines.
extern std::string Title[50];
extern std::string Usage[50];
// Wanted distance in tiles of each badge slot from the start cell; 0 none.
extern int foundnear[50];

// One row of the table. near[0] default, near[1] Tuesday, near[2] Saturday;
// 0 for the slots placed by a walk (6, 7) and the alternates (17, 18).
struct BadgeRow {
    int slot;
    const char* title;
    const char* usage;
    int near[3];
};
// All rows in the order they are written: 1, 4, 13, 16, 2, 3, 5, 6, 7, 8, 9,
// 10, 11, 12, 14, 15, 17, 18.
extern const BadgeRow BadgeTable[18];

// Writes Title and Usage 1..18 and foundnear 1..5, 8..16 for a weekday
// (0 Monday .. 6 Sunday): the default column, then Tuesday's or Saturday's.
void WriteBadgeTable(int playDay);

// Text slot of a card whose badge slot is b + 1: that slot, or the text slot
// of its alternate (game/badgeslots.h) while the slot is flipped.
int CardTextSlot(int b, const int* flipBadge);

// Line m (1..6) of a description as a card shows it: SplitText field m,
// "-+-" when missing, "Button 1".."Button 4" replaced by "[" + key name + "]"
// of the four given control codes (player 1's KeyV[CtlButton1..CtlButton4]).
std::string CardLine(const std::string& usage, int m, const int buttonKeys[4]);

// The badge tables as at program start: card texts empty; wanted distances,
// GotBadge and FlipBadge zeroed.
void CreateBadgeTables();
// grip zeroed: no region taken.
void CreateRegionTable();
