#include "music/player.h"

#include "framework/settings.h"
#include "framework/sfx.h"
#include "music/notes.h"
#include "music/osvm_state.h"
#include "music/pattern.h"
#include "platform/platform.h"

int OSVM_LeadInPhase() {
    int64_t len = int64_t(OSVM_Chord.size());
    int64_t half = OSVM_RowAt / 8 + (int64_t(OSVM_PatternAt) - 1) * 8;
    int64_t chordPos = OSVM_RowAt / 16 + (int64_t(OSVM_PatternAt) - 1) * 4;
    if (half >= 2 * len - 1) return 2;
    if (chordPos >= len - 1) return 1;
    return 0;
}

namespace {

bool TrackPlays(int t, int phase) {
    if (OSVM_Mute[t] == 0) return true;
    if (OSVM_MuteAhead[t] != 0) return false;
    return (phase == 1 && OSVM_MuteAheadGo[t] == 1) || (phase == 2 && OSVM_MuteAheadGo[t] > 0);
}

void StartNote(int t, int sound, float rate, bool setPan, float pan, float volume) {
    // A slot without a sample is a rest.
    if (sound == 0) return;
    if (Channel[t] != 0 && ChannelPlaying(Channel[t])) StopChannel(Channel[t]);
    // A pitched note at rate 0 (no chord root sounds) is silence: it ends the
    // track's previous note like any note, and no voice is spent on it.
    if (t >= 2 && !(rate > 0.0f)) return;
    Channel[t] = AllocChannel();
    CueSound(sound, Channel[t]);
    if (Channel[t] == 0) return;
    if (setPan) SetChannelPan(Channel[t], pan);
    if (t >= 2) SetChannelRate(Channel[t], rate);
    SetChannelVolume(Channel[t], volume);
    ResumeChannel(Channel[t]);
}

float Clamp01(double v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : float(v)); }

}  // namespace

int OSVM_Play() {
    if (OSVM_Playing == 0) return 0;
    int now = MilliSecs();
    // Due once the clock has passed BeatAt; compared through the difference
    // so the test holds across a wrap of the clock.
    if (int32_t(uint32_t(OSVM_BeatAt) - uint32_t(now)) >= 0) return 0;
    OSVM_BeatAt = int(uint32_t(OSVM_BeatAt) + uint32_t(OSVM_Tempo));
    OSVM_RowAt += 1;
    if (OSVM_RowAt >= 64) {
        OSVM_RowAt = 0;
        OSVM_NextPattern();
    }

    int phase = OSVM_LeadInPhase();
    int64_t chordPos = OSVM_RowAt / 16 + (int64_t(OSVM_PatternAt) - 1) * 4;
    std::string chordChar =
        (chordPos >= 0 && chordPos < int64_t(OSVM_Chord.size())) ? OSVM_Chord.substr(size_t(chordPos), 1) : "";
    float root = OSVM_NoteVal(chordChar);

    double v = double(int64_t(Options[OptMusic]) * int64_t(Options[OptMaster]));
    float S = OSVM_StereoSeperation;
    for (int t = 0; t < OSVM_Tracks; ++t) {
        float value = OSVM_Pattern[t * 70 + OSVM_RowAt];
        if (t < 2) {
            int drum = int(value);
            if (drum <= 0 || drum >= 9) continue;
            if (!TrackPlays(t, phase)) continue;
            int slot = t == 0 ? drum : drum + 10;
            StartNote(t, OSVM_inst[slot], 1.0f, true, t == 0 ? S : -S, Clamp01(v / 100 / 100));
        } else {
            if (value == 0.0f) continue;
            if (!TrackPlays(t, phase)) continue;
            int use = OSVM_PatternUse[t - 1];
            int slot = 10 * t + use;  // 20 + bass, 30 + lead, 40 + accompaniment
            float rate = value * root;
            float vol = Clamp01(t == 4 ? v / 100 / 200 : v / 100 / 100);
            float pan = t == 2 ? -S : S;
            StartNote(t, (slot >= 0 && slot < 50) ? OSVM_inst[slot] : 0, rate, t != 3, pan, vol);
        }
    }
    return 0;
}
