// The music generator's state: instrument slots, line sets read from a song
// file, the song position, the current section and pattern, and the player's
// due time. Everything is program-wide and lives for the whole run.
// OSVM is the music generator's own name: its tables carry it as a prefix,
// and OSVM_Play (music/player.h), the tick the frame routine calls, is its
// entry.
#pragma once

#include <string>

// Tracks: 0 drum kit A, 1 drum kit B, 2 bass, 3 lead, 4 accompaniment.
// Line sets: 0 DRUMS, 1 CHORDS, 2 BASS, 3 MELODY, 4 ACCOMPANY.
constexpr int OSVM_Tracks = 5;
constexpr int OSVM_MaxLines = 998;  // lines kept per line set

extern int OSVM_inst[50];            // sound per instrument slot (d1: 1-8, d2: 11-18, bass 21-28, lead 31-38, acc 41-48)
extern int OSVM_BeatAt;              // clock time at which the next row is due
extern int OSVM_Tempo;               // milliseconds per row
extern std::string OSVM_Chord;       // chord line of the current section
extern int OSVM_SongSeed;
extern int OSVM_Playing;
extern float OSVM_StereoSeperation;  // pan magnitude of the side tracks
extern int OSVM_RowAt;               // row 0..63 of the current pattern
extern int OSVM_PatternAt;           // pattern within its section, from 1
extern int OSVM_SongAt;              // pattern within the song, from 0
extern float OSVM_Pattern[1300];     // track * 70 + row
extern int OSVM_PatternUse[5];       // section's variant: 1 bass, 2 lead, 3 accompaniment
extern int OSVM_PatternHave[5];      // highest variant loaded, same cells
extern int OSVM_Mute[20];
extern int OSVM_MuteAhead[20];
extern int OSVM_MuteAheadGo[20];
extern std::string OSVM_DrumloopA, OSVM_DrumloopB;
extern std::string OSVM_BassBeat, OSVM_MelodyBeat, OSVM_MelodyBeatB;
extern std::string OSVM_Set[5000];   // line k of set s at s * 1000 + k
extern int OSVM_Many[5];             // lines per set
extern int OSVM_Stretch[5];          // stretch mode per set: -1, 0, 1, 2 or -2

// Back to the start-up state (no samples, no lines, not playing). Frees
// nothing: the sound handles belong to the platform.
void OSVM_ResetState();
