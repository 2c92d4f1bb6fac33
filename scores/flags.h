// Flag words (flag n is bit n - 1) and the badge award.
#pragma once

#include <string>

// Badge titles by badge number; nothing fills them. 17 entries so that
// badge 16 reads inside the table.
extern std::string BadgeT[17];

// 1 when flag n (1..32) of the word is set.
int GetFlag(int word, int n);
// The word with bits 30 and 31 cleared and flag n (1..30) set to on (0 or 1).
int SetFlag(int word, int n, int on);
// Awards badge n (1..16): sets its flag in Mybadges, posts a comment and
// plays the badge jingle on the next effect channel.
int GiveBadge(int n);
