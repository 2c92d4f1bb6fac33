#include "framework/sfx.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "framework/settings.h"
#include "framework/textutil.h"
#include "platform/platform.h"

int Channel[260] = {};
int LChan = 20;
int sfx[201] = {};
int MusicChannel = 0;

float VolumeProduct(int a, int b) {
    // 64-bit product: volumes read from the settings file may be huge, and a
    // 32-bit product of two of them would overflow. Not capped: a volume
    // above 100 in the file plays louder, up to the platform's own limit.
    int64_t p = (int64_t)a * (int64_t)b;
    return (float)p / 100.0f / 100.0f;
}

int PlaySFX(int n, float rate, float volume, float pan) {
    if (n < 1 || n > 200) return 0;
    if (Options[OptSound] <= 0) return 0;
    if (sfx[n] == 0) return 0;
    ++LChan;
    if (LChan >= 256 || LChan < 20) LChan = 20;
    int c = LChan;
    volume = LimitF(volume, 0.0f, 1.0f);
    rate = LimitF(rate, 0.25f, 4.0f);
    pan = LimitF(pan, -1.0f, 1.0f);
    // A channel whose effect still sounds is cut and replaced; one that has
    // ended (or is paused) is used again.
    if (Channel[c] != 0 && ChannelPlaying(Channel[c]) == 1) {
        StopChannel(Channel[c]);
        Channel[c] = 0;
    }
    if (Channel[c] == 0) Channel[c] = AllocChannel();
    if (Channel[c] == 0) return 0;  // no channel to be had
    CueSound(sfx[n], Channel[c]);
    SetChannelVolume(Channel[c], VolumeProduct(Options[OptSound], Options[OptMaster]) * volume);
    SetChannelPan(Channel[c], pan);
    SetChannelRate(Channel[c], rate);
    ResumeChannel(Channel[c]);
    return 0;
}

int PlayMusic(int sound) {
    if (Options[OptMusic] <= 0) return 0;
    if (sound == 0) return 0;
    if (MusicChannel != 0) {
        StopChannel(MusicChannel);
        MusicChannel = 0;
    }
    MusicChannel = AllocChannel();
    if (MusicChannel == 0) return 0;
    CueSound(sound, MusicChannel);
    SetChannelVolume(MusicChannel, VolumeProduct(Options[OptMusic], Options[OptMaster]));
    ResumeChannel(MusicChannel);
    return 0;
}

void ClearSoundTables() {
    std::fill(std::begin(Channel), std::end(Channel), 0);
    std::fill(std::begin(sfx), std::end(sfx), 0);
}
