// Pattern building: each 64-row pattern of the five tracks is built from the
// song's line sets; at a section start the section's sample variants, chord
// line, mutes, lead-ins and lines are drawn. Every draw comes from the
// platform's seeded generator, reseeded from the song seed and position, so
// a song is reproducible from its seed.
#pragma once

#include <cstdint>
#include <string>

void OSVM_NextPattern();

// Line pickers: one line of their line set, stretched by its stretch mode
// (chords never are).
std::string OSVM_Chords(int offset);
std::string OSVM_DrumLoop(int offset);
std::string OSVM_BassRhythm(int offset);
std::string OSVM_MelodyTune(int offset, int unused);
std::string OSVM_AccompanyTune(int offset);

// Each character followed by one blank: the line plays at half speed.
std::string OSVM_StretchLine(const std::string& line);

// The seed of the current song position plus `offset`, in 32-bit
// wrap-around arithmetic: SongSeed * 1024 + PatternAt + SongAt + offset.
int32_t OSVM_PositionSeed(int offset);
