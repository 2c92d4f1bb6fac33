// The comment feed: short messages shown at the bottom left for 180 frames.
#pragma once

#include <memory>
#include <string>

#include "platform/list.h"

// `ment` (of "comments", its list): one message of the feed.
struct ment {
    int tick = 0;      // frames drawn so far
    std::string txt;
    int c = 0;         // value given with the message (not read)
};

extern TList<ment> comments;
extern std::shared_ptr<ment> com;  // the record added or drawn last

// Appends a message to the feed. Returns 0.
int AddComment(const std::string& text, int value);
