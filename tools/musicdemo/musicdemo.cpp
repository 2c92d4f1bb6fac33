// Plays the demo song of the music generator through the software mixer for
// a number of seconds, ticking the player as the frame routine would, and
// prints one line per note started:
//   note <ms> <track> <due> <from> <to>
// <ms> when the tick started it and <due> when its row was due (both from
// the start), <from> and <to> the mixer's output frames mixed before and
// after that tick: the note sounds from an output frame in between (plus
// the output's fixed latency), however late the tick ran.
//
//   musicdemo [seconds] [seed]      (run from the build folder, beside Files/)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/settings.h"
#include "framework/sfx.h"
#include "music/osvm_state.h"
#include "music/player.h"
#include "music/song.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_mixer.h"

int main(int argc, char** argv) {
    int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    int seed = argc > 2 ? std::atoi(argv[2]) : 1;
    if (ChangeDir("Files/237") == 0 || FileType("music/demo.ini") != 1) {
        std::fprintf(stderr, "musicdemo: Files/237/music/demo.ini not found; build the data folder with `make play`\n");
        return 1;
    }
    if (!SetAudioDriver("FreeAudio")) {
        std::fprintf(stderr, "musicdemo: no software mixer\n");
        return 1;
    }
    Options[OptMaster] = 50;   // master
    Options[OptMusic] = 50;   // music: the default volumes
    OSVM_Load();
    OSVM_NewSong("demo", seed, 200);  // 100 ms rows
    if (!OSVM_Playing) {
        std::fprintf(stderr, "musicdemo: the demo song did not start\n");
        return 1;
    }
    int start = MilliSecs();
    int last[5] = {0, 0, 0, 0, 0};
    while (MilliSecs() - start < seconds * 1000) {
        const int due = OSVM_BeatAt;
        const long long from = plat::sdl::MixedFrames();
        OSVM_Play();
        const long long to = plat::sdl::MixedFrames();
        for (int t = 0; t < 5; ++t) {
            if (Channel[t] != last[t]) {
                last[t] = Channel[t];
                std::printf("note %d %d %d %lld %lld\n", MilliSecs() - start, t, due - start, from, to);
            }
        }
        Delay(2);
    }
    std::fflush(stdout);
    return 0;
}
