// The badge table for every weekday, the card text slots and the card lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/badges.h"

namespace {

// A row of wanted text for one slot. Usage holds the card's lines joined by "|", and lines is the
// number of fields that makes, so a field holding a single space counts too: slot 12 has 5 with
// its blank third line.
struct Texts {
    int slot;
    const char* title;
    const char* usage;
    int lines;
};

// Spelled out here instead of being read from BadgeTable, so a changed character there fails the
// test. The comparison is exact, which means odd spellings such as "Verocity" and "weaponary" must
// stay the same on both sides. Slots 1, 4, 13 and 16 share one text.
const Texts kTexts[] = {
    {1, "Cornerstone Badge", "Collect all four|Cornerstone Badges|and then head for the exit|for your completion bonus.", 4},
    {4, "Cornerstone Badge", "Collect all four|Cornerstone Badges|and then head for the exit|for your completion bonus.", 4},
    {13, "Cornerstone Badge", "Collect all four|Cornerstone Badges|and then head for the exit|for your completion bonus.", 4},
    {16, "Cornerstone Badge", "Collect all four|Cornerstone Badges|and then head for the exit|for your completion bonus.", 4},
    {2, "Badge of Verocity", "This badge will allow the wearer|to dig at a much faster rate.", 2},
    {3, "Badge of Flame", "This badge will allow you to|throw fireballs in any direction|by holding Button 2|and tapping in a direction.", 4},
    {5, "Badge of Metal Claw", "This badge allows you to dig further|by reducing the wear on your claw.", 2},
    {6, "Badge of Claw", "This badge will allow you to|dig your own passages.|Walk into walls to dig.", 3},
    {7, "Badge of Water", "This badge will allow you to|throw water in any direction|by holding Button 2|and tapping in a direction.", 4},
    {8, "Badge of Stamina", "This badge will allow you to|collect up to 150 points of power|to aid you on your quest.", 3},
    {9, "Badge of Combo", "This badge will give you|an extra combo bonus|every time you hit|same coloured enemy|with your weaponary.", 5},
    {10, "Badge of Attraction", "This badge will send a pulse|attracting all nearby gems.|Stand still, Hold Button 2|and Tap Button 1.|Uses 40 power.", 5},
    {11, "Badge of Speed", "This badge allows the wearer to|move at a much faster rate|whilst holding Button 1", 3},
    {12, "Badge of Protection", "This badge protects the wearer|from attacks.| |All attacks are now only|half as effective.", 5},
    {14, "Badge of Visibility", "This badge will allow you to|see the locations of the|remaining badges on the map.|(Red Dots)|Hold Button 4 for a better view.", 5},
    {15, "Badge of Healing", "This badge will allow you to|collect up to 150 points of health|to allow you to continue on your quest.", 3},
    {17, "Badge of Destruction", "If you already have the|Badge of Attraction|this badge will enhance the wave so as|to allow it to destroy any nearby enemy.", 4},
    {18, "Badge of Teleportation", "This badge allows you to teleport to|a previously tagged location.|Tap Button 3 once to drop the marker|and again to teleport there.", 4},
};

// Wanted distance of slots 1..16 on each weekday (0 Monday .. 6 Sunday).
int WantedDistance(int slot, int day) {
    //                      slot: 0  1   2   3  4   5  6  7  8   9  10  11  12  13  14  15  16
    static const int def[17] = {0, 90, 60, 60, 90, 60, 0, 0, 40, 60, 30, 10, 90, 90, 10, 80, 90};
    static const int tue[17] = {0, 150, 120, 120, 150, 120, 0, 0, 90, 90, 60, 20, 90, 150, 60, 100, 150};
    static const int sat[17] = {0, 120, 20, 15, 120, 15, 0, 0, 20, 30, 10, 10, 40, 120, 10, 10, 120};
    // Tuesday and Saturday have rows of their own and the other five days share def. Slot 3, for
    // example, wants 120 on day 1, 15 on day 5 and 60 otherwise. Index 0 is filler, as slots start
    // at 1.
    return day == 1 ? tue[slot] : day == 5 ? sat[slot] : def[slot];
}

TEST(BadgeTable, EveryWeekday) {
    // Start each day from another day's leftovers: nothing may carry over.
    const int order[] = {1, 0, 5, 2, 3, 1, 4, 6, 5, 6};
    // Nothing is cleared between rounds. Tuesday and Saturday are each followed by a day using the
    // default distances, so a value the writer failed to overwrite, such as Tuesday's 150 in slot
    // 1, would show up in the next round.
    for (int day : order) {
        SCOPED_TRACE(testing::Message() << "weekday " << day);
        // Day texts live in slots 31 to 37, next to the badge texts in the same arrays. These
        // markers are set before the write so that the checks below can tell whether it strayed
        // into them.
        Title[31 + day] = "day title";
        Usage[31 + day] = "day text";
        WriteBadgeTable(day);
        for (const Texts& t : kTexts) {
            EXPECT_EQ(Title[t.slot], t.title) << t.slot;
            EXPECT_EQ(Usage[t.slot], t.usage) << t.slot;
        }
        // Stops at 16 because the wanted rows have 17 entries; slots 17 and 18 are checked
        // separately below.
        for (int slot = 1; slot <= 16; ++slot) EXPECT_EQ(foundnear[slot], WantedDistance(slot, day)) << slot;
        EXPECT_EQ(foundnear[17], 0);
        EXPECT_EQ(foundnear[18], 0);
        // Day rules texts and the unused slots are not touched.
        EXPECT_EQ(Title[31 + day], "day title");
        EXPECT_EQ(Usage[31 + day], "day text");
        // These slots lie just outside the badge range 1 to 18 and the day range 31 to 37, plus
        // 49. The check relies on no earlier test leaving text in them.
        for (int i : {0, 19, 30, 38, 49}) {
            EXPECT_EQ(Title[i], "");
            EXPECT_EQ(foundnear[i], 0);
        }
    }
}

TEST(BadgeTable, RowsInWritingOrder) {
    const int order[18] = {1, 4, 13, 16, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 17, 18};
    // The rows are not sorted by slot: the four cornerstones come first, so a row's index can't be
    // used as its slot.
    for (int i = 0; i < 18; ++i) EXPECT_EQ(BadgeTable[i].slot, order[i]);
    // Text lengths as stored, a check on every character.
    const std::pair<int, size_t> lengths[] = {{2, 62}, {3, 109}, {5, 71}, {6, 75}, {7, 105}, {8, 88},
                                              {11, 82}, {12, 90}, {14, 126}, {15, 103}};
    WriteBadgeTable(0);
    // The separators count towards the length: slot 2 is 32 characters, one "|" and 29 more,
    // giving 62.
    for (auto& l : lengths) EXPECT_EQ(Usage[l.first].size(), l.second) << l.first;
}

// A card's number is one less than its text slot, except that cards 8 and 11 move to slots 17 and
// 18 when their flip is set.
TEST(BadgeCards, TextSlotFollowsTheFlips) {
    int flip[65] = {};
    EXPECT_EQ(CardTextSlot(8, flip), 9);
    EXPECT_EQ(CardTextSlot(11, flip), 12);
    EXPECT_EQ(CardTextSlot(0, flip), 1);
    EXPECT_EQ(CardTextSlot(34, flip), 35);  // Friday's day card
    // Flips are indexed by text slot, not card number. Card 9 is checked last for this reason: it
    // must still give 10 although flip[9] is set.
    flip[9] = 1;
    flip[12] = 1;
    EXPECT_EQ(CardTextSlot(8, flip), 17);
    EXPECT_EQ(CardTextSlot(11, flip), 18);
    EXPECT_EQ(CardTextSlot(9, flip), 10);
}

TEST(BadgeCards, LinesWithKeyNames) {
    WriteBadgeTable(3);
    const int keys[4] = {90, 88, 67, 86};  // the default Z, X, C, V
    for (const Texts& t : kTexts) {
        int shown = 0;
        // Six is the largest line number asked for. Past the last field CardLine returns "-+-", so
        // counting the other answers gives the number of lines.
        for (int m = 1; m <= 6; ++m)
            if (CardLine(Usage[t.slot], m, keys) != "-+-") ++shown;
        EXPECT_EQ(shown, t.lines) << t.slot;
    }
    struct Line { int slot, m; const char* text; };
    const Line lines[] = {
        {3, 3, "by holding [X]"},
        {7, 3, "by holding [X]"},
        {10, 3, "Stand still, Hold [X]"},
        {10, 4, "and Tap [Z]."},
        {11, 3, "whilst holding [Z]"},
        {14, 5, "Hold [V] for a better view."},
        {18, 3, "Tap [C] once to drop the marker"},
        {12, 2, "from attacks."},
        {12, 3, " "},
        {12, 4, "All attacks are now only"},
        {12, 6, "-+-"},
        {15, 2, "collect up to 150 points of health"},
        {17, 4, "to allow it to destroy any nearby enemy."},
        {17, 5, "-+-"},
    };
    for (const Line& l : lines) EXPECT_EQ(CardLine(Usage[l.slot], l.m, keys), l.text) << l.slot << " line " << l.m;
    // The stored text keeps the words.
    EXPECT_NE(Usage[3].find("Button 2"), std::string::npos);
}

}  // namespace
