/*
 * Fills the card texts and wanted distances from one constant table and turns them into what a
 * card shows. WriteBadgeTable runs WritePass over the rows, once for the default column and again
 * for a weekday with distances of its own. For display, CardTextSlot finds the text slot and
 * CardLine takes one line of that slot's description. CreateBadgeTables empties the shared arrays,
 * so it has to run before WriteBadgeTable and not after it.
 */
#include "game/badges.h"

#include <algorithm>
#include <iterator>

#include "framework/keynames.h"
#include "framework/textutil.h"
#include "framework/weekdays.h"
#include "game/badgeslots.h"
#include "game/state.h"
#include "platform/platform.h"

std::string Title[50];
std::string Usage[50];
int foundnear[50];

namespace {

// The four Cornerstone rows share these texts, so a change here shows on all four cards.
const char* const kCornerTitle = "Cornerstone Badge";
const char* const kCornerUsage =
    "Collect all four|Cornerstone Badges|and then head for the exit|for your completion bonus.";

}  // namespace

// Distances: default (Monday, Wednesday, Thursday, Friday, Sunday), Tuesday,
// Saturday.
const BadgeRow BadgeTable[18] = {
    {1, kCornerTitle, kCornerUsage, {90, 150, 120}},
    {4, kCornerTitle, kCornerUsage, {90, 150, 120}},
    {13, kCornerTitle, kCornerUsage, {90, 150, 120}},
    {16, kCornerTitle, kCornerUsage, {90, 150, 120}},
    {2, "Badge of Verocity",
     "This badge will allow the wearer|to dig at a much faster rate.", {60, 120, 20}},
    {3, "Badge of Flame",
     "This badge will allow you to|throw fireballs in any direction|by holding Button 2|and tapping in a direction.",
     {60, 120, 15}},
    {5, "Badge of Metal Claw",
     "This badge allows you to dig further|by reducing the wear on your claw.", {60, 120, 15}},
    {6, "Badge of Claw",
     "This badge will allow you to|dig your own passages.|Walk into walls to dig.", {0, 0, 0}},
    {7, "Badge of Water",
     "This badge will allow you to|throw water in any direction|by holding Button 2|and tapping in a direction.",
     {0, 0, 0}},
    {8, "Badge of Stamina",
     "This badge will allow you to|collect up to 150 points of power|to aid you on your quest.", {40, 90, 20}},
    {9, "Badge of Combo",
     "This badge will give you|an extra combo bonus|every time you hit|same coloured enemy|with your weaponary.",
     {60, 90, 30}},
    {10, "Badge of Attraction",
     "This badge will send a pulse|attracting all nearby gems.|Stand still, Hold Button 2|and Tap Button 1.|Uses 40 power.",
     {30, 60, 10}},
    {11, "Badge of Speed",
     "This badge allows the wearer to|move at a much faster rate|whilst holding Button 1", {10, 20, 10}},
    {12, "Badge of Protection",
     "This badge protects the wearer|from attacks.| |All attacks are now only|half as effective.", {90, 90, 40}},
    {14, "Badge of Visibility",
     "This badge will allow you to|see the locations of the|remaining badges on the map.|(Red Dots)|Hold Button 4 for a better view.",
     {10, 60, 10}},
    {15, "Badge of Healing",
     "This badge will allow you to|collect up to 150 points of health|to allow you to continue on your quest.",
     {80, 100, 10}},
    {17, "Badge of Destruction",
     "If you already have the|Badge of Attraction|this badge will enhance the wave so as|to allow it to destroy any nearby enemy.",
     {0, 0, 0}},
    {18, "Badge of Teleportation",
     "This badge allows you to teleport to|a previously tagged location.|Tap Button 3 once to drop the marker|and again to teleport there.",
     {0, 0, 0}},
};

namespace {

// One pass over the rows of slots 1..16 (or 1..18 for the default pass):
// title, distance where the slot has one, description.
void WritePass(int column, bool withAlternates) {
    for (const BadgeRow& row : BadgeTable) {
        if (row.slot > BadgeSlotCount && !withAlternates) continue;
        Title[row.slot] = row.title;
        // Slots 6 and 7 are skipped, so their foundnear entries keep whatever they held. The
        // alternates have no entry of their own, because they use the distance of the slot they
        // replace.
        if (row.slot <= BadgeSlotCount && row.slot != BadgeClaw && row.slot != BadgeWater)
            foundnear[row.slot] = row.near[column];
        Usage[row.slot] = row.usage;
    }
}

}  // namespace

void WriteBadgeTable(int playDay) {
    // The default pass comes first and is the only one that writes text slots 17 and 18. A weekday
    // pass then overwrites the distances: slot 2 goes from 60 to 120 on Tuesday or to 20 on
    // Saturday. Other days, and values outside the week, keep the defaults.
    WritePass(0, true);
    if (playDay == Weekday::Tuesday) WritePass(1, false);
    if (playDay == Weekday::Saturday) WritePass(2, false);
}

int CardTextSlot(int b, const int* flipBadge) {
    // b counts from 0 while flipBadge is indexed by slot, hence the - 1. For b = 8 the slot is 9,
    // which gives text slot 17 when flipped and 9 otherwise.
    if (b == BadgeDestruction - 1 && flipBadge[BadgeDestruction] == 1) return TextSlotDestruction;
    if (b == BadgeTeleportation - 1 && flipBadge[BadgeTeleportation] == 1) return TextSlotTeleportation;
    return b + 1;
}

std::string CardLine(const std::string& usage, int m, const int buttonKeys[4]) {
    std::string line = SplitText(usage, "|", m, 0);
    // The missing mark goes back unchanged, so a caller can tell the end of the description from a
    // spacer line. Field 3 of the Badge of Protection is a single blank and counts as a line.
    if (line == "-+-") return line;
    static const char* const kButtons[4] = {"Button 1", "Button 2", "Button 3", "Button 4"};
    for (int i = 0; i < 4; ++i) {
        // Appended, not literal + temporary: that draws a false GCC 12 -Wrestrict.
        std::string shown = "[";
        shown += KeyName(buttonKeys[i]);
        shown += ']';
        // Each pass works on the result of the one before, so a line naming two buttons gets both
        // replaced. With a key named X for Button 2, "by holding Button 2" becomes "by holding
        // [X]".
        line = Replace(line, kButtons[i], shown);
    }
    return line;
}

void CreateBadgeTables() {
    // This empties all 50 entries, including the day rule texts in 31 to 37. WriteBadgeTable does
    // not restore those, so they must be written again after a call.
    for (auto& t : Title) t.clear();
    for (auto& u : Usage) u.clear();
    // This also gives slots 6 and 7 their 0, which WriteBadgeTable relies on because it never sets
    // them.
    std::fill(std::begin(foundnear), std::end(foundnear), 0);
    std::fill(std::begin(GotBadge), std::end(GotBadge), 0);
    std::fill(std::begin(FlipBadge), std::end(FlipBadge), 0);
}

// Kept apart from the badge reset, so clearing the regions leaves card texts and collected badges
// alone.
void CreateRegionTable() { std::fill(std::begin(grip), std::end(grip), 0); }
