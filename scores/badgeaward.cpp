/*
 * Sets the badge's bit in Mybadges, posts a comment and starts a jingle on the next slot of
 * Channel, with LChan as the running position. The flag and the comment come first, so they happen
 * even when no jingle is loaded.
 */
#include "scores/badgeaward.h"

#include <cstdint>

#include "framework/assets.h"
#include "framework/comments.h"
#include "framework/settings.h"
#include "framework/sfx.h"
#include "platform/platform.h"
#include "scores/flags.h"
#include "scores/result.h"

std::string BadgeT[17];

int GiveBadge(int n) {
    Mybadges = SetFlag(Mybadges, n, 1);
    std::string title = (n >= 0 && n <= 16) ? BadgeT[n] : "";
    AddComment(title + " : Badge awarded", 1);
    // The position moves on with each award and wraps from 255 to 20, so the wrap skips the slots
    // below 20.
    LChan += 1;
    if (LChan >= 256) LChan = 20;
    if (Channel[LChan] != 0 && ChannelPlaying(Channel[LChan])) {
        StopChannel(Channel[LChan]);
        Channel[LChan] = 0;
    }
    if (Channel[LChan] == 0) Channel[LChan] = AllocChannel();
    if (BadgeGet == 0) return 0;  // no jingle loaded
    CueSound(BadgeGet, Channel[LChan]);
    if (Channel[LChan] != 0) {
        // Options of 50 and 80 give 4000 / 100 / 100 = 0.4; the product is taken in 64 bits before
        // the division.
        double volume = double(int64_t(Options[OptSound]) * int64_t(Options[OptMaster])) / 100 / 100;
        if (volume < 0) volume = 0;
        if (volume > 1) volume = 1;
        SetChannelVolume(Channel[LChan], float(volume));
        SetChannelPan(Channel[LChan], 0);
        SetChannelRate(Channel[LChan], 1);
        ResumeChannel(Channel[LChan]);
    }
    return 0;
}
