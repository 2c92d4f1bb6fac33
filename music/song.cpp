/*
 * Fills the instrument table with samples and turns a song file into the line sets from which
 * patterns are built. Starting a song clears the counts and stretch modes, reads the file, checks
 * that the sets can be played, seeds the generator and builds a first pattern. The playing flag is
 * raised last, and the player's tick does nothing while it is 0. All of this state is shared with
 * the player and the pattern builder through globals.
 */
#include "music/song.h"

#include "framework/log.h"
#include "music/osvm_state.h"
#include "music/pattern.h"
#include "platform/platform.h"

void OSVM_Load() {
    for (int n = 1; n <= 8; ++n) {
        std::string num = Str(n);
        OSVM_inst[n] = LoadSound("music/d1-" + num + ".wav", 0);
        OSVM_inst[10 + n] = LoadSound("music/d2-" + num + ".wav", 0);
        const char* kinds[3] = {"music/bass", "music/lead", "music/accompany"};
        for (int k = 0; k < 3; ++k) {
            std::string file = kinds[k] + num + ".wav";
            if (FileType(file) != 0) {
                OSVM_PatternHave[k + 1] = n;
                // Matches the player's slot 10 * track + variant: lead variant 3 has k = 1, so it
                // lands in slot 33.
                OSVM_inst[20 + 10 * k + n] = LoadSound(file, 0);
            }
        }
    }
}

namespace {

int SetOfHeader(const std::string& line) {
    // The closing bracket is dropped before comparing, which is why the names below have none.
    std::string u = Replace(Upper(line), "]", "");
    static const char* names[5] = {"[DRUMS", "[CHORDS", "[BASS", "[MELODY", "[ACCOMPANY"};
    for (int s = 0; s < 5; ++s)
        if (u == names[s]) return s;
    return -1;
}

void ReadStretch(const std::string& upper, int set) {
    if (Right(upper, 5) == "FALSE") OSVM_Stretch[set] = 0;
    if (Right(upper, 6) == "RANDOM") OSVM_Stretch[set] = 1;
    if (Right(upper, 7) == "RANDOM+") OSVM_Stretch[set] = 2;
    if (Right(upper, 6) == "DOUBLE") OSVM_Stretch[set] = -2;
}

// The line sets a pattern cannot be built without: each needs lines, and
// every line at least one character, since rows index them modulo length.
bool Playable(std::string& why) {
    static const char* names[5] = {"DRUMS", "CHORDS", "BASS", "MELODY", "ACCOMPANY"};
    // Set 1, the chords, is not checked, so a song without chord lines still passes.
    for (int s : {0, 2, 3, 4}) {
        if (OSVM_Many[s] == 0) {
            why = std::string("no ") + names[s] + " lines";
            return false;
        }
        for (int k = 1; k <= OSVM_Many[s]; ++k) {
            if (OSVM_Set[s * 1000 + k].empty()) {
                why = std::string("empty line ") + Str(k) + " in " + names[s];
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int OSVM_ReadSongLines(int stream) {
    int current = -1;
    int dropped = 0;
    while (!Eof(stream)) {
        std::string line = Trim(ReadLine(stream));
        if (StreamError(stream)) break;
        if (line.empty()) continue;
        if (line[0] == '[') {
            int s = SetOfHeader(line);
            if (s >= 0) current = s;
            continue;
        }
        if (current < 0) continue;
        std::string upper = Upper(line);
        if (Left(upper, 7) == "STRETCH") {
            ReadStretch(upper, current);
        } else if (line[0] == '"') {
            if (OSVM_Many[current] >= OSVM_MaxLines) {
                ++dropped;  // the table holds 998 lines per set
                continue;
            }
            OSVM_Many[current] += 1;
            // Lines count from 1: the fifth melody line goes to 3005. A line of quotes alone is
            // stored empty and counted, and Playable then refuses it outside the chords.
            OSVM_Set[current * 1000 + OSVM_Many[current]] = Replace(line, "\"", "");
        }
    }
    return dropped;
}

void OSVM_NewSong(const std::string& name, int seed, int tempo) {
    for (int s = 0; s < 5; ++s) {
        OSVM_Many[s] = 0;
        OSVM_Stretch[s] = -1;
    }
    std::string file = "music/" + name + ".ini";
    int stream = FileType(file) == 1 ? ReadFile(file) : 0;
    if (stream == 0) {
        // Only the line counts and stretch modes are cleared: a song that
        // plays goes on with its current section.
        Debug("Music: song file " + file + " not found");
        return;
    }
    int dropped = OSVM_ReadSongLines(stream);
    CloseFile(stream);
    if (dropped > 0) Debug("Music: " + Str(dropped) + " lines beyond 998 ignored in " + file);
    std::string why;
    // The old line sets are already overwritten here, so a refusal also stops the song that was
    // playing.
    if (!Playable(why)) {
        OSVM_Playing = 0;
        Debug("Music: song " + file + " refused: " + why);
        return;
    }

    if (seed == -1) seed = MilliSecs();
    // Shifting as unsigned lets large or negative seeds wrap instead of overflowing.
    SeedRnd(int32_t(uint32_t(seed) << 10));
    OSVM_SongSeed = seed;
    OSVM_StereoSeperation = 0.3f;
    OSVM_Chord.clear();
    OSVM_SongAt = OSVM_PatternAt = OSVM_RowAt = -1;
    // One row lasts half the given tempo: 250 gives 125 ms.
    OSVM_Tempo = tempo / 2;
    for (int t = 0; t < 20; ++t) OSVM_MuteAhead[t] = Rand(0, 1);
    OSVM_NextPattern();
    OSVM_BeatAt = int(uint32_t(MilliSecs()) + 250u);
    OSVM_Playing = 1;
}

void OSVM_Stop() { OSVM_Playing = 0; }

// Notes already sounding keep their pan; the next song resets this to 0.3.
void OSVM_Pan(float separation) { OSVM_StereoSeperation = separation; }
