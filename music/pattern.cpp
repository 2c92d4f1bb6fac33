/*
 * Composes the song one 64-row pattern at a time from the line sets. OSVM_NextPattern moves the
 * position on and, when a section runs out, picks a chord line, mutes and a line for each track;
 * it then turns the track lines into row values in OSVM_Pattern. Line picks reseed the random
 * generator from the song seed and position, so equal seeds and lines repeat the same picks, and
 * the order of draws matters.
 */
#include "music/pattern.h"

#include "music/notes.h"
#include "music/osvm_state.h"
#include "platform/platform.h"

int32_t OSVM_PositionSeed(int offset) {
    // Unsigned arithmetic lets large seeds wrap without undefined behaviour. Seed 3, pattern 2,
    // song position 5 and offset 13 give 3072 + 20 = 3092.
    uint32_t v = uint32_t(OSVM_SongSeed) << 10;
    v += uint32_t(OSVM_PatternAt) + uint32_t(OSVM_SongAt) + uint32_t(offset);
    return int32_t(v);
}

// The added spaces read as rests or zero drum values, so notes keep their order at half the
// density: "q2" becomes "q 2 ".
std::string OSVM_StretchLine(const std::string& line) {
    std::string out;
    out.reserve(line.size() * 2);
    for (char c : line) {
        out += c;
        out += ' ';
    }
    return out;
}

namespace {

// Reseeds, discards 4 * SongAt + offset draws and draws the line number.
const std::string& PickLine(int set, int offset) {
    SeedRnd(OSVM_PositionSeed(offset));
    int64_t discards = 4 * int64_t(OSVM_SongAt) + offset;
    for (int64_t i = 0; i < discards; ++i) Rand(0, 1000);
    int n = Rand(1, OSVM_Many[set]);
    return OSVM_Set[set * 1000 + n];
}

std::string PickStretched(int set, int offset) {
    std::string line = PickLine(set, offset);
    int f = Rand(0, 2);  // drawn under every mode, so the draw count never depends on the song
    int m = OSVM_Stretch[set];
    // Mode 1 stretches once when f is 1 or 2; mode 2 stretches f times; -1 and -2 stretch once and
    // twice whatever f is; 0 leaves the line alone.
    if ((m > 0 && f > 0) || m < 0) {
        line = OSVM_StretchLine(line);
        if ((m == 2 && f == 2) || m == -2) line = OSVM_StretchLine(line);
    }
    return line;
}

// Character at 0-based index i mod the line's length; an empty line is a rest.
char CharAt(const std::string& line, int64_t i) {
    if (line.empty()) return ' ';
    int64_t n = int64_t(line.size());
    return line[size_t(((i % n) + n) % n)];
}

float DrumValue(char c) { return (c >= '0' && c <= '9') ? float(c - '0') : 0.0f; }

float PitchValue(char c) { return c == ' ' ? 0.0f : OSVM_NoteVal(std::string(1, c)); }

}  // namespace

std::string OSVM_Chords(int offset) { return PickLine(1, offset); }
std::string OSVM_DrumLoop(int offset) { return PickStretched(0, offset); }
std::string OSVM_BassRhythm(int offset) { return PickStretched(2, offset); }
std::string OSVM_MelodyTune(int offset, int) { return PickStretched(3, offset); }
std::string OSVM_AccompanyTune(int offset) { return PickStretched(4, offset); }

void OSVM_NextPattern() {
    SeedRnd(OSVM_PositionSeed(0));
    OSVM_SongAt += 1;
    OSVM_PatternAt += 1;

    // Four characters of the chord line cover one pattern, so 16 characters last four patterns.
    bool newSection = OSVM_Chord.empty() || OSVM_PatternAt > int(OSVM_Chord.size() / 4);
    if (newSection) {
        for (int k = 1; k <= 3; ++k) OSVM_PatternUse[k] = Rand(1, OSVM_PatternHave[k]);
        // Set before the line picks below, since the pattern number is part of their seed.
        OSVM_PatternAt = 1;
        OSVM_Chord = OSVM_Chords(13);
        for (int t = 0; t < 20; ++t) {
            OSVM_Mute[t] = OSVM_MuteAhead[t];
            OSVM_MuteAhead[t] = Rand(0, 1);
            OSVM_MuteAheadGo[t] = Rand(1, 2);
        }
        // Every section plays at least one drum track and one pitched track.
        if (OSVM_Mute[0] == 1 && OSVM_Mute[1] == 1) OSVM_Mute[Rand(0, 1)] = 0;
        if (OSVM_Mute[2] == 1 && OSVM_Mute[3] == 1 && OSVM_Mute[4] == 1) OSVM_Mute[Rand(2, 4)] = 0;
        OSVM_DrumloopA = OSVM_DrumLoop(3);
        OSVM_DrumloopB = OSVM_DrumLoop(7);
        OSVM_BassBeat = OSVM_BassRhythm(13);
        OSVM_MelodyBeat = OSVM_MelodyTune(19, 1);
        OSVM_MelodyBeatB = OSVM_AccompanyTune(29);
    }

    for (int r = 0; r < 64; ++r) {
        OSVM_Pattern[r] = DrumValue(CharAt(OSVM_DrumloopA, r));
        OSVM_Pattern[70 + r] = DrumValue(CharAt(OSVM_DrumloopB, r));
        // Pitched lines run on through the section while drum loops restart with each pattern: in
        // pattern 2, row 5 reads index 69.
        int64_t p = r + (int64_t(OSVM_PatternAt) - 1) * 64;
        OSVM_Pattern[140 + r] = PitchValue(CharAt(OSVM_BassBeat, p));
        OSVM_Pattern[210 + r] = PitchValue(CharAt(OSVM_MelodyBeat, p));
        OSVM_Pattern[280 + r] = PitchValue(CharAt(OSVM_MelodyBeatB, p));
    }
}
