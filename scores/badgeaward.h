// The badge award and the badge titles it names.
#pragma once

#include <string>

// Badge titles by badge number; nothing fills them. 17 entries so that
// badge 16 reads inside the table.
extern std::string BadgeT[17];

// Awards badge n (1..16): sets its flag in Mybadges, posts a comment and
// plays the badge jingle on the next effect channel.
int GiveBadge(int n);
