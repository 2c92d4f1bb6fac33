#include "scores/flags.h"

#include <cstdint>

#include "framework/assets.h"
#include "framework/comments.h"
#include "framework/settings.h"
#include "framework/sfx.h"
#include "platform/platform.h"
#include "scores/result.h"

std::string BadgeT[17];

int GetFlag(int word, int n) {
    if (n < 1 || n > 32) return 0;
    return int((uint32_t(word) >> (n - 1)) & 1u);
}

int SetFlag(int word, int n, int on) {
    if (n < 1 || n > 30) return int(uint32_t(word) & 0x3FFFFFFFu);
    uint32_t bit = 1u << (n - 1);
    uint32_t w = uint32_t(word) & (0x3FFFFFFFu - bit);
    return int(w + uint32_t(on ? 1 : 0) * bit);
}

int GiveBadge(int n) {
    Mybadges = SetFlag(Mybadges, n, 1);
    std::string title = (n >= 0 && n <= 16) ? BadgeT[n] : "";
    AddComment(title + " : Badge awarded", 1);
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
