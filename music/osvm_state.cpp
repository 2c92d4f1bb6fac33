/*
 * Defines the shared tables of the music generator and one routine that empties them.
 * OSVM_NextPattern reads the line sets and mute tables from here and writes the chosen lines, the
 * position and the pattern values back.
 */
#include "music/osvm_state.h"

#include <algorithm>

int OSVM_inst[50];
int OSVM_BeatAt;
int OSVM_Tempo;
std::string OSVM_Chord;
int OSVM_SongSeed;
int OSVM_Playing;
float OSVM_StereoSeperation;
int OSVM_RowAt;
int OSVM_PatternAt;
int OSVM_SongAt;
float OSVM_Pattern[1300];
int OSVM_PatternUse[5];
int OSVM_PatternHave[5];
int OSVM_Mute[20];
int OSVM_MuteAhead[20];
int OSVM_MuteAheadGo[20];
std::string OSVM_DrumloopA, OSVM_DrumloopB;
std::string OSVM_BassBeat, OSVM_MelodyBeat, OSVM_MelodyBeatB;
std::string OSVM_Set[5000];
int OSVM_Many[5];
int OSVM_Stretch[5];

void OSVM_ResetState() {
    std::fill(std::begin(OSVM_inst), std::end(OSVM_inst), 0);
    OSVM_BeatAt = OSVM_Tempo = OSVM_SongSeed = OSVM_Playing = 0;
    OSVM_RowAt = OSVM_PatternAt = OSVM_SongAt = 0;
    OSVM_StereoSeperation = 0;
    // An empty chord line makes the next OSVM_NextPattern call start a new section, whatever the
    // pattern number.
    OSVM_Chord.clear();
    std::fill(std::begin(OSVM_Pattern), std::end(OSVM_Pattern), 0.0f);
    std::fill(std::begin(OSVM_PatternUse), std::end(OSVM_PatternUse), 0);
    std::fill(std::begin(OSVM_PatternHave), std::end(OSVM_PatternHave), 0);
    std::fill(std::begin(OSVM_Mute), std::end(OSVM_Mute), 0);
    // OSVM_NextPattern copies these into OSVM_Mute, so clearing them leaves the first section
    // after a reset with no muted track.
    std::fill(std::begin(OSVM_MuteAhead), std::end(OSVM_MuteAhead), 0);
    std::fill(std::begin(OSVM_MuteAheadGo), std::end(OSVM_MuteAheadGo), 0);
    for (auto* s : {&OSVM_DrumloopA, &OSVM_DrumloopB, &OSVM_BassBeat, &OSVM_MelodyBeat, &OSVM_MelodyBeatB})
        s->clear();
    for (auto& s : OSVM_Set) s.clear();
    std::fill(std::begin(OSVM_Many), std::end(OSVM_Many), 0);
    std::fill(std::begin(OSVM_Stretch), std::end(OSVM_Stretch), 0);
}
