// The music generator: song-file parsing, note letters, pattern building
// and the player tick, on the headless backend (manual clock, recording
// mixer).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <map>
#include <set>
#include <unistd.h>

#include "framework/settings.h"
#include "framework/sfx.h"
#include "music/notes.h"
#include "music/osvm_state.h"
#include "music/pattern.h"
#include "music/player.h"
#include "music/song.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/platform/wav_bytes.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// A scratch working folder with a music/ folder in it.
class MusicFolder : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        OSVM_ResetState();
        for (int& c : Channel) c = 0;
        fs::create_directories(scratch_ / "music");
        scratch_.Enter();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(scratch_ / ("music/" + name), std::ios::binary) << text;
    }
    // A 16-bit mono WAV of `frames` at 44100 Hz (10 ms by default), enough
    // for LoadSound to give a handle.
    void WriteWav(const std::string& name, int frames = 441) {
        std::string samples;
        for (int i = 0; i < frames; ++i) {
            const auto v = uint16_t(i * 50);
            samples += char(v & 255);
            samples += char(v >> 8);
        }
        Write(name, wav::PcmFile(1, 44100, 16, samples));
    }
    // Pitched variants of `pitchedFrames` each, so that a note can still
    // sound when the track's next one starts.
    void WriteAllSamples(int pitchedFrames = 441) {
        for (int n = 1; n <= 8; ++n) {
            WriteWav("d1-" + std::to_string(n) + ".wav");
            WriteWav("d2-" + std::to_string(n) + ".wav");
        }
        for (int n = 1; n <= 2; ++n) {
            WriteWav("bass" + std::to_string(n) + ".wav", pitchedFrames);
            WriteWav("lead" + std::to_string(n) + ".wav", pitchedFrames);
            WriteWav("accompany" + std::to_string(n) + ".wav", pitchedFrames);
        }
    }
    ScratchFolder scratch_{"music_test_"};
};

// The generator's step, independent of the platform: minstd (48271).
struct Minstd {
    std::minstd_rand r;
    explicit Minstd(int32_t seed) {
        uint32_t s = uint32_t(seed) & 0x7FFFFFFFu;
        if (s == 0 || s == 0x7FFFFFFFu) s = 4660;
        r.seed(s);
    }
    uint32_t Step() { return uint32_t(r()); }
};

const char* kSong =
    "; a comment\n"
    "[Drums]\n"
    "stretch = false\n"
    "\"1 2 1 2 \"\n"
    "\"3  3\"\n"
    "[CHORDS]\n"
    "\"qqrt\"\n"
    "[BASS]\n"
    "\"q e t \"\n"
    "[MELODY]\n"
    "STRETCH=RANDOM+\n"
    "\"qwerty\"\n"
    "[ACCOMPANY]\n"
    "\"i o p \"";

}  // namespace

TEST_F(MusicFolder, SongFileHeadersStretchAndQuotedLines) {
    struct Case {
        const char* file;
        int set, many, stretch;
        std::vector<std::string> lines;
    } cases[] = {
        {"[drums]\n\"a\"\n", 0, 1, -1, {"a"}},
        {"[Drums\n\"a\"\n", 0, 1, -1, {"a"}},                 // missing bracket still opens
        {"[DR]UMS]\n\"a\"\n", 0, 1, -1, {"a"}},               // stray bracket removed
        {"[ DRUMS ]\n\"a\"\n", 0, 0, -1, {}},                 // inner blanks: another header
        {"[DRUMS] x\n\"a\"\n", 0, 0, -1, {}},                 // comment after it: another header
        {"\"a\"\n[BASS]\n\"b\"\n", 2, 1, -1, {"b"}},          // before any header: ignored
        {"[BASS]\n\"1\"\n\"2\"\n\"3\"\n[MELODY]\n\"m\"\n[BASS]\n\"4\"\n\"5\"", 2, 5, -1, {"1", "2", "3", "4", "5"}},
        {"[BASS]\n[FOO]\n\"x\"\n", 2, 1, -1, {"x"}},          // unknown header keeps the set
        {"[BASS]\nStretch = random+\n", 2, 0, 2, {}},
        {"[BASS]\nSTRETCH=RANDOM\n", 2, 0, 1, {}},
        {"[BASS]\nSTRETCH RANDOM +\n", 2, 0, -1, {}},
        {"[BASS]\nSTRETCH=TRUE\n", 2, 0, -1, {}},
        {"[BASS]\nstretch double\nstretch false\n", 2, 0, 0, {}},
        {"[BASS]\n\"  a b  \"\n", 2, 1, -1, {"  a b  "}},      // inner blanks kept
        {"[BASS]\n\"ab\" tail\n", 2, 1, -1, {"ab tail"}},      // text after the quote kept
        {"[BASS]\n\"\"\n", 2, 1, -1, {""}},                    // empty line counted
        {"[BASS]\r\n\"ab\"\r\n", 2, 1, -1, {"ab"}},            // CR dropped
        {"[BASS]\n\"last\"", 2, 1, -1, {"last"}},              // no final line end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        for (int s = 0; s < 5; ++s) { OSVM_Many[s] = 0; OSVM_Stretch[s] = -1; }
        Write("t.ini", c.file);
        int f = ReadFile("music/t.ini");
        ASSERT_NE(f, 0);
        OSVM_ReadSongLines(f);
        CloseFile(f);
        EXPECT_EQ(OSVM_Many[c.set], c.many);
        EXPECT_EQ(OSVM_Stretch[c.set], c.stretch);
        for (size_t k = 0; k < c.lines.size(); ++k) EXPECT_EQ(OSVM_Set[c.set * 1000 + 1 + k], c.lines[k]);
    }
}

TEST_F(MusicFolder, LineSetKeepsAtMost998LinesAndNeverSpillsIntoTheNextSet) {
    std::string file = "[DRUMS]\n";
    for (int i = 0; i < 1005; ++i) file += "\"" + std::to_string(i) + "\"\n";
    Write("big.ini", file);
    OSVM_Set[1000] = "untouched";
    OSVM_Set[999] = "untouched";
    int f = ReadFile("music/big.ini");
    EXPECT_EQ(OSVM_ReadSongLines(f), 7);
    CloseFile(f);
    EXPECT_EQ(OSVM_Many[0], 998);
    EXPECT_EQ(OSVM_Set[998], "997");
    EXPECT_EQ(OSVM_Set[999], "untouched");
    EXPECT_EQ(OSVM_Set[1000], "untouched");
}

TEST(MusicNotes, NoteLetters) {
    struct Case { const char* text; float value; } cases[] = {
        {"q", 1.0f}, {"Q", 1.0f}, {"i", 2.0f}, {"I", 2.0f}, {"z", 0.0f}, {"Z", 0.0f},
        {"s", 0.5295f}, {"m", 0.944f}, {"2", 1.059f}, {"u", 1.888f}, {"]", 2.996f},
        {"=", 2.828f}, {"[", 2.67f}, {"0", 2.378f},
        {" ", 0}, {"", 0}, {"qq", 0}, {"1", 0}, {"4", 0}, {"8", 0}, {"-", 0}, {"a", 0},
        {"f", 0}, {"k", 0}, {"l", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(OSVM_NoteVal(c.text), c.value) << '"' << c.text << '"';
    // The low octave is exactly half and the high one exactly twice the middle.
    EXPECT_EQ(OSVM_NoteVal("x"), OSVM_NoteVal("w") / 2);
    EXPECT_EQ(OSVM_NoteVal("o"), OSVM_NoteVal("w") * 2);
}

TEST(MusicPattern, StretchAndSeeds) {
    EXPECT_EQ(OSVM_StretchLine("ab"), "a b ");
    EXPECT_EQ(OSVM_StretchLine(OSVM_StretchLine("ab")), "a   b   ");
    OSVM_SongSeed = 0x7FFFFFFF;  // seed * 1024 wraps in 32 bits
    OSVM_PatternAt = -1;
    OSVM_SongAt = -1;
    EXPECT_EQ(OSVM_PositionSeed(0), int32_t(0xFFFFFC00u - 2u));
    EXPECT_EQ(OSVM_PositionSeed(5), int32_t(0xFFFFFC00u + 3u));
}

TEST_F(MusicFolder, FirstPatternSeedsDiscardsAndDrawOrder) {
    WriteAllSamples();
    Write("s.ini", kSong);
    OSVM_Load();
    EXPECT_EQ(OSVM_PatternHave[1], 2);
    const int S = 77;
    OSVM_NewSong("s", S, 250);
    ASSERT_EQ(OSVM_Playing, 1);
    EXPECT_EQ(OSVM_Tempo, 125);
    EXPECT_EQ(OSVM_SongAt, 0);
    EXPECT_EQ(OSVM_PatternAt, 1);
    EXPECT_FLOAT_EQ(OSVM_StereoSeperation, 0.3f);
    // The generator ends where the accompaniment picker left it: seeded with
    // S*1024 + 1 + 0 + 29, 4*0 + 29 draws discarded, a line draw and a
    // stretch draw, two steps each. The next real continues from there.
    EXPECT_EQ(RndSeed(), S * 1024 + 30);
    Minstd m(S * 1024 + 30);
    for (int i = 0; i < (29 + 2) * 2; ++i) m.Step();
    uint32_t s1 = m.Step(), s2 = m.Step();
    double want = (double(s1 & 0x1FFFFFFCu) + double(s2 & 0x1FFFFFF8u) / 134217728.0) / 536870912.0;
    EXPECT_EQ(RndDouble(), want);
}

TEST_F(MusicFolder, PatternsRepeatFromTheSeedAndKeepTheMuteInvariants) {
    WriteAllSamples();
    Write("s.ini", kSong);
    OSVM_Load();
    auto run = [&](int seed) {
        std::vector<float> rows;
        OSVM_NewSong("s", seed, 250);
        for (int p = 0; p < 40; ++p) {
            rows.insert(rows.end(), OSVM_Pattern, OSVM_Pattern + 350);
            EXPECT_FALSE(OSVM_Mute[0] == 1 && OSVM_Mute[1] == 1);
            EXPECT_FALSE(OSVM_Mute[2] == 1 && OSVM_Mute[3] == 1 && OSVM_Mute[4] == 1);
            OSVM_NextPattern();
        }
        return rows;
    };
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

TEST_F(MusicFolder, RowsAndSectionLength) {
    WriteAllSamples();
    // One line per set so every pick is known; chord line of 8 letters makes
    // sections of two patterns.
    Write("r.ini",
          "[DRUMS]\nstretch=false\n\"12345678901234567890123456789012345678901234567\"\n"
          "[CHORDS]\n\"qqqqrrrr\"\n[BASS]\nstretch=false\n\"q w\"\n"
          "[MELODY]\nstretch=false\n\"e\"\n[ACCOMPANY]\nstretch=false\n\"t \"\n");
    OSVM_Load();
    OSVM_NewSong("r", 3, 200);
    EXPECT_EQ(OSVM_DrumloopA.size(), 47u);
    // Drum rows restart every pattern: row 47 is the line's first character.
    EXPECT_EQ(OSVM_Pattern[0], 1.0f);
    EXPECT_EQ(OSVM_Pattern[9], 0.0f);   // "0"
    EXPECT_EQ(OSVM_Pattern[8], 9.0f);   // "9" stored, played as no hit
    EXPECT_EQ(OSVM_Pattern[47], 1.0f);
    EXPECT_EQ(OSVM_Pattern[140], 1.0f);      // q
    EXPECT_EQ(OSVM_Pattern[141], 0.0f);      // blank
    EXPECT_FLOAT_EQ(OSVM_Pattern[142], 1.122f);  // w
    OSVM_NextPattern();
    EXPECT_EQ(OSVM_PatternAt, 2);           // still the same section
    // Section position 64: 64 mod 3 = 1, the blank.
    EXPECT_EQ(OSVM_Pattern[140], 0.0f);
    OSVM_NextPattern();
    EXPECT_EQ(OSVM_PatternAt, 1);           // new section
}

TEST_F(MusicFolder, UnplayableSongsAreRefusedAndStopPlayback) {
    WriteAllSamples();
    Write("ok.ini", kSong);
    Write("nodrums.ini", "[BASS]\n\"q\"\n[MELODY]\n\"q\"\n[ACCOMPANY]\n\"q\"\n");
    Write("emptyline.ini", "[DRUMS]\n\"1\"\n[BASS]\n\"\"\n[MELODY]\n\"q\"\n[ACCOMPANY]\n\"q\"\n");
    OSVM_Load();
    for (const char* bad : {"nodrums", "emptyline"}) {
        OSVM_NewSong("ok", 1, 100);
        ASSERT_EQ(OSVM_Playing, 1);
        OSVM_NewSong(bad, 1, 100);
        EXPECT_EQ(OSVM_Playing, 0) << bad;
        EXPECT_EQ(OSVM_Play(), 0);
    }
}

// A song name with no song file (nothing there, or a folder of that name)
// clears the line counts and stretch modes and nothing else: the song that
// plays goes on with its current section, row after row.
TEST_F(MusicFolder, MissingSongFileLeavesThePlayingSongPlaying) {
    WriteAllSamples();
    Write("ok.ini", kSong);
    fs::create_directories(fs::path(scratch_.path()) / "music" / "folder.ini");
    OSVM_Load();
    for (const char* missing : {"missing", "folder"}) {
        SCOPED_TRACE(missing);
        headless::SetTime(0);
        OSVM_NewSong("ok", 1, 200);  // 100 ms rows
        ASSERT_EQ(OSVM_Playing, 1);
        ASSERT_EQ(OSVM_Stretch[0], 0);
        for (int r = 0; r < 5; ++r) {
            headless::SetTime(251 + 100 * r);
            OSVM_Play();
        }
        OSVM_Pan(0.5f);
        for (int t = 0; t < 5; ++t) OSVM_Mute[t] = 0;
        const int beatAt = OSVM_BeatAt, row = OSVM_RowAt, songAt = OSVM_SongAt, patternAt = OSVM_PatternAt;
        const int seed = OSVM_SongSeed, tempo = OSVM_Tempo, rnd = RndSeed();
        const std::string chord = OSVM_Chord, bass = OSVM_BassBeat;
        const std::vector<float> pattern(OSVM_Pattern, OSVM_Pattern + 350);
        const std::vector<std::string> lines(OSVM_Set, OSVM_Set + 5000);

        OSVM_NewSong(missing, 2, 500);
        EXPECT_EQ(OSVM_Playing, 1);
        for (int s = 0; s < 5; ++s) {
            EXPECT_EQ(OSVM_Many[s], 0);
            EXPECT_EQ(OSVM_Stretch[s], -1);
        }
        EXPECT_EQ(OSVM_BeatAt, beatAt);
        EXPECT_EQ(OSVM_RowAt, row);
        EXPECT_EQ(OSVM_SongAt, songAt);
        EXPECT_EQ(OSVM_PatternAt, patternAt);
        EXPECT_EQ(OSVM_SongSeed, seed);
        EXPECT_EQ(OSVM_Tempo, tempo);
        EXPECT_EQ(RndSeed(), rnd);
        EXPECT_FLOAT_EQ(OSVM_StereoSeperation, 0.5f);
        EXPECT_EQ(OSVM_Chord, chord);
        EXPECT_EQ(OSVM_BassBeat, bass);
        EXPECT_EQ(std::vector<float>(OSVM_Pattern, OSVM_Pattern + 350), pattern);
        EXPECT_EQ(std::vector<std::string>(OSVM_Set, OSVM_Set + 5000), lines);

        // The rows go on from the same pattern, with the pan set before.
        headless::ClearAudio();
        for (int r = row + 1; r < 64; ++r) {
            headless::SetTime(251 + 100 * r);
            OSVM_Play();
            ASSERT_EQ(OSVM_RowAt, r);
        }
        EXPECT_EQ(OSVM_SongAt, songAt);
        int pans = 0;
        for (auto& c : headless::AudioLog()) {
            if (c.op != "pan") continue;
            ++pans;
            EXPECT_FLOAT_EQ(std::abs(c.value), 0.5f);
        }
        EXPECT_GT(pans, 0);
        // Past the section's end it draws from line sets without lines and
        // keeps going.
        for (int r = 0; r < 3 * 64; ++r) {
            headless::AdvanceTime(100);
            OSVM_Play();
        }
        EXPECT_EQ(OSVM_Playing, 1);
        EXPECT_EQ(OSVM_SongAt, songAt + 3);
    }
}

TEST_F(MusicFolder, TickTimingGridAndCatchUp) {
    WriteAllSamples();
    Write("s.ini", kSong);
    OSVM_Load();
    headless::SetTime(1000);
    OSVM_NewSong("s", 9, 200);  // 100 ms rows
    EXPECT_EQ(OSVM_BeatAt, 1250);
    headless::SetTime(1250);
    OSVM_Play();
    EXPECT_EQ(OSVM_RowAt, -1);  // due only once the clock has passed it
    headless::SetTime(1251);
    OSVM_Play();
    EXPECT_EQ(OSVM_RowAt, 0);
    EXPECT_EQ(OSVM_BeatAt, 1350);
    // A 2 s gap: rows are caught up one per tick, none skipped.
    headless::SetTime(3351);
    int played = 0;
    while (int32_t(OSVM_BeatAt - MilliSecs()) < 0) {
        int before = OSVM_RowAt;
        OSVM_Play();
        ASSERT_NE(OSVM_RowAt, before);
        ++played;
        headless::AdvanceTime(17);
        ASSERT_LT(played, 200);
    }
    EXPECT_GE(played, 20);
    // Row 63 is followed by row 0 of a new pattern in the same call.
    while (OSVM_RowAt != 63) { headless::AdvanceTime(200); OSVM_Play(); }
    int song = OSVM_SongAt;
    headless::AdvanceTime(200);
    OSVM_Play();
    EXPECT_EQ(OSVM_RowAt, 0);
    EXPECT_EQ(OSVM_SongAt, song + 1);
}

TEST(MusicPlayer, LeadInPhases) {
    struct Case { const char* chord; int patternAt, row, phase; } cases[] = {
        {"qqqqrrrr", 1, 63, 0}, {"qqqqrrrr", 2, 47, 0}, {"qqqqrrrr", 2, 48, 1},
        {"qqqqrrrr", 2, 55, 1}, {"qqqqrrrr", 2, 56, 2}, {"qqqqrrrr", 2, 63, 2},
        {"qqqqrr", 1, 63, 0},   {"qq", 1, 15, 0},       {"qq", 1, 16, 1},
        {"qq", 1, 24, 2},       {"", 1, 0, 2},
    };
    for (const Case& c : cases) {
        OSVM_Chord = c.chord;
        OSVM_PatternAt = c.patternAt;
        OSVM_RowAt = c.row;
        EXPECT_EQ(OSVM_LeadInPhase(), c.phase) << c.chord << " " << c.patternAt << " " << c.row;
    }
}

TEST_F(MusicFolder, NotesVolumesAndPansOnTheMixer) {
    WriteAllSamples();
    Write("v.ini",
          "[DRUMS]\nstretch=false\n\"1\"\n[CHORDS]\n\"qqqq\"\n[BASS]\nstretch=false\n\"q\"\n"
          "[MELODY]\nstretch=false\n\"i\"\n[ACCOMPANY]\nstretch=false\n\"q\"\n");
    OSVM_Load();
    Options[OptMaster] = 50;
    Options[OptMusic] = 50;
    headless::SetTime(0);
    OSVM_NewSong("v", 4, 200);
    for (int t = 0; t < 20; ++t) OSVM_Mute[t] = 0;
    headless::ClearAudio();
    headless::SetTime(251);
    OSVM_Play();
    std::map<int, std::map<std::string, float>> byChannel;
    std::vector<int> resumed;
    for (auto& c : headless::AudioLog()) {
        byChannel[c.channel][c.op] = c.value;
        if (c.op == "resume") resumed.push_back(c.channel);
    }
    ASSERT_EQ(resumed.size(), 5u);
    struct Want { int track; float vol; bool pan; float panv; bool rate; float ratev; } want[] = {
        {0, 0.25f, true, 0.3f, false, 0}, {1, 0.25f, true, -0.3f, false, 0},
        {2, 0.25f, true, -0.3f, true, 1.0f}, {3, 0.25f, false, 0, true, 2.0f},
        {4, 0.125f, true, 0.3f, true, 1.0f},
    };
    for (const Want& w : want) {
        SCOPED_TRACE(w.track);
        auto& ops = byChannel[Channel[w.track]];
        EXPECT_FLOAT_EQ(ops["volume"], w.vol);
        EXPECT_EQ(ops.count("pan") > 0, w.pan);
        if (w.pan) {
            EXPECT_FLOAT_EQ(ops["pan"], w.panv);
        }
        EXPECT_EQ(ops.count("rate") > 0, w.rate);
        if (w.rate) {
            EXPECT_FLOAT_EQ(ops["rate"], w.ratev);
        }
    }
}

// Rows whose chord root rate is 0 start every pitched note at rate 0: the
// track's previous note stops and nothing pitched is heard, while the drums
// play on. Each case names the first row of root 0 in the first pattern.
TEST_F(MusicFolder, RootRateZeroStopsThePitchedTracksPreviousNotes) {
    WriteAllSamples(2 * 44100);  // pitched notes ring for 2 s, 20 rows
    struct Case { const char* chord; int row; } cases[] = {
        {"qz", 16},  // "z" is a note letter of rate 0
        {"qa", 16},  // "a" is no note letter
        {"qq", 32},  // chord position past the end of the line
        {"", 0},     // no chord line at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("chord \"") + c.chord + "\"");
        for (int& ch : Channel) ch = 0;
        Write("c.ini", std::string("[DRUMS]\nstretch=false\n\"1\"\n[CHORDS]\n\"") + c.chord +
                           "\"\n[BASS]\nstretch=false\n\"q\"\n[MELODY]\nstretch=false\n\"q\"\n"
                           "[ACCOMPANY]\nstretch=false\n\"q\"\n");
        OSVM_Load();
        headless::SetTime(0);
        OSVM_NewSong("c", 4, 200);  // 100 ms rows
        ASSERT_EQ(OSVM_Playing, 1);
        for (int t = 0; t < 20; ++t) OSVM_Mute[t] = 0;
        for (int r = 0; r < c.row; ++r) {
            headless::SetTime(251 + 100 * r);
            OSVM_Play();
        }
        if (c.row == 0) {
            // No row before has a root: notes of the tracks sound already.
            for (int t = 2; t < 5; ++t) {
                Channel[t] = AllocChannel();
                CueSound(OSVM_inst[21], Channel[t]);
                ResumeChannel(Channel[t]);
            }
        }
        int before[5];
        for (int t = 2; t < 5; ++t) {
            before[t] = Channel[t];
            ASSERT_NE(before[t], 0);
            ASSERT_TRUE(ChannelPlaying(before[t]));
        }
        headless::ClearAudio();
        headless::SetTime(251 + 100 * c.row);
        OSVM_Play();
        ASSERT_EQ(OSVM_RowAt, c.row);
        std::set<int> stopped, resumed;
        for (auto& a : headless::AudioLog()) {
            if (a.op == "stop") stopped.insert(a.channel);
            if (a.op == "resume") resumed.insert(a.channel);
        }
        for (int t = 2; t < 5; ++t) {
            SCOPED_TRACE(t);
            EXPECT_EQ(stopped.count(before[t]), 1u);
            EXPECT_FALSE(ChannelPlaying(before[t]));
            EXPECT_FALSE(ChannelPlaying(Channel[t]));
        }
        EXPECT_EQ(resumed, (std::set<int>{Channel[0], Channel[1]}));
    }
}
