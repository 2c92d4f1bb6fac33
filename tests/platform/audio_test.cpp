// Audio on the headless backend: the driver list, sound loading, and the
// channel table (paused cues, stale handles, voices that end on their own).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/platform/wav_bytes.h"

namespace {

// Writes a PCM WAV of `frames` frames of a square wave.
std::string writeWav(const std::string& name, int channels, int bits, int rate, int frames) {
    // Per process: ctest runs the cases of this file side by side.
    std::string path = std::string(TEST_BINARY_DIR) + "/" + std::to_string(getpid()) + "_" + name;
    std::vector<uint8_t> data;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            bool hi = (i / 10) % 2 == 0;
            if (bits == 8) {
                data.push_back(hi ? 200 : 56);
            } else {
                int16_t v = hi ? 12000 : -12000;
                data.push_back(static_cast<uint8_t>(v & 0xFF));
                data.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
            }
        }
    const std::string f = wav::PcmFile(channels, rate, bits, std::string(data.begin(), data.end()));
    FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(f.data(), 1, f.size(), out);
    std::fclose(out);
    return path;
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        plat::set_openal_library("");
    }
    void TearDown() override {
        plat::set_openal_library("");
        headless::Reset();
    }
    // One second of 16-bit stereo at 44100 Hz.
    int second() { return LoadSound(writeWav("audio_test_1s.wav", 2, 16, 44100, 44100)); }
};

TEST_F(Audio, DriverListPutsEachNewDriverInFront) {
    plat::set_openal_library("libno-such-openal.so.9");
    EXPECT_EQ(OpenALInstalled(), 0);
    EXPECT_EQ(AudioDrivers(), (std::vector<std::string>{"FreeAudio", "FreeAudio CoreAudio", "Null"}));
    EXPECT_EQ(EnableOpenALAudio(), 0);
    EXPECT_EQ(AudioDrivers().size(), 3u);
    EXPECT_EQ(AudioDriverExists("OpenAL"), 0);

    plat::set_openal_library("");
    if (!OpenALInstalled()) GTEST_SKIP() << "libopenal.so.1 is not installed";
    EXPECT_EQ(AudioDrivers(),
              (std::vector<std::string>{"OpenAL", "FreeAudio", "FreeAudio CoreAudio", "Null"}));
    EXPECT_EQ(EnableOpenALAudio(), 1);
    EXPECT_EQ(AudioDrivers().front(), "OpenAL Default");
    EXPECT_EQ(EnableOpenALAudio(), 1);
    EXPECT_EQ(AudioDrivers().size(), 5u) << "enabling twice registers nothing twice";
}

TEST_F(Audio, DriversAreChosenByNameIgnoringCase) {
    EXPECT_EQ(AudioDriverExists("freeaudio coreaudio"), 1);
    EXPECT_EQ(AudioDriverExists("NULL"), 1);
    EXPECT_EQ(AudioDriverExists("FreeAudi"), 0);
    EXPECT_EQ(SetAudioDriver("no such driver"), 0);
    EXPECT_EQ(SetAudioDriver("null"), 1);
    EXPECT_EQ(CurrentAudioDriver(), "Null");
    // The null driver plays nothing, but its channels work.
    int s = second();
    int ch = PlaySound(s);
    EXPECT_NE(ch, 0);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    EXPECT_EQ(SetAudioDriver("FREEAUDIO"), 1);
    EXPECT_EQ(CurrentAudioDriver(), "FreeAudio");
}

TEST_F(Audio, FirstUseWithoutAChoiceTakesTheMixer) {
    int ch = AllocChannel();
    CueSound(second(), ch);
    EXPECT_EQ(CurrentAudioDriver(), "FreeAudio");
}

TEST_F(Audio, WavFormatsLoadAndPlayForTheirLength) {
    struct Case { int channels, bits, rate, frames; } cases[] = {
        {1, 8, 22050, 2205}, {2, 8, 11025, 1103}, {1, 16, 44100, 4410}, {2, 16, 48000, 4800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels, " + std::to_string(c.bits) + " bits");
        headless::Reset();
        int s = LoadSound(writeWav("audio_test_fmt.wav", c.channels, c.bits, c.rate, c.frames));
        ASSERT_NE(s, 0);
        int ch = PlaySound(s);
        headless::AdvanceTime(90);  // each sound lasts 100 ms
        EXPECT_EQ(ChannelPlaying(ch), 1);
        headless::AdvanceTime(20);
        EXPECT_EQ(ChannelPlaying(ch), 0);
    }
    // A missing or damaged file gives 0 and plays nothing.
    EXPECT_EQ(LoadSound("no/such/file.wav"), 0);
    std::string bad = std::string(TEST_BINARY_DIR) + "/" + std::to_string(getpid()) + "_audio_test_bad.wav";
    FILE* f = std::fopen(bad.c_str(), "wb");
    std::fputs("RIFF\x10\0\0\0WAVEjunk", f);
    std::fclose(f);
    EXPECT_EQ(LoadSound(bad), 0);
    EXPECT_EQ(PlaySound(0), 0);
}

TEST_F(Audio, CuedChannelsWaitPausedUntilResumed) {
    int s = second();
    int ch = AllocChannel();
    ASSERT_NE(ch, 0);
    EXPECT_EQ(CueSound(s, ch), ch);
    EXPECT_EQ(ChannelPlaying(ch), 0) << "a cued channel is paused";
    headless::AdvanceTime(5000);
    SetChannelVolume(ch, 0.25f);
    SetChannelPan(ch, -1);
    SetChannelRate(ch, 2);
    ResumeChannel(ch);
    EXPECT_EQ(ChannelPlaying(ch), 1) << "paused time does not run the sound down";
    headless::AdvanceTime(400);
    EXPECT_EQ(ChannelPlaying(ch), 1);
    PauseChannel(ch);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    ResumeChannel(ch);
    headless::AdvanceTime(150);  // 1 s at rate 2 ends after 500 ms of play
    EXPECT_EQ(ChannelPlaying(ch), 0);

    std::vector<std::string> ops;
    for (const auto& c : headless::AudioLog())
        if (c.channel == ch) ops.push_back(c.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"alloc", "cue", "volume", "pan", "rate", "resume", "pause",
                                             "resume"}));
    // An ended channel is used again in place.
    EXPECT_EQ(CueSound(s, ch), ch);
    ResumeChannel(ch);
    EXPECT_EQ(ChannelPlaying(ch), 1);
}

TEST_F(Audio, StaleAndZeroHandlesAreHarmless) {
    int s = second();
    int ch = AllocChannel();
    PlaySound(s, ch);
    StopChannel(ch);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    // The freed slot goes to a new channel; the old handle does not reach it.
    int fresh = AllocChannel();
    EXPECT_NE(fresh, ch);
    PlaySound(s, fresh);
    headless::ClearAudio();
    StopChannel(ch);
    SetChannelVolume(ch, 0);
    PauseChannel(ch);
    EXPECT_TRUE(headless::AudioLog().empty());
    EXPECT_EQ(ChannelPlaying(fresh), 1);

    for (int h : {0, -5, 123456789}) {
        StopChannel(h);
        SetChannelRate(h, 2);
        EXPECT_EQ(ChannelPlaying(h), 0);
    }
    EXPECT_EQ(CueSound(0, fresh), 0) << "sound 0 is ignored";
    EXPECT_EQ(ChannelPlaying(fresh), 1);
    FreeSound(s);
    EXPECT_EQ(ChannelPlaying(fresh), 0) << "freeing a sound cuts its channels";
    FreeSound(s);
}

// A change of driver (the only restart of the audio the game makes) cuts
// what sounds but keeps every handle: the effect channels the game holds
// play again on the new driver, so none of them goes stale.
TEST_F(Audio, ChannelsOutliveADriverChange) {
    int s = second();
    int ch = AllocChannel();
    PlaySound(s, ch);
    ASSERT_EQ(ChannelPlaying(ch), 1);
    for (const char* driver : {"FreeAudio CoreAudio", "FreeAudio"}) {
        ASSERT_EQ(SetAudioDriver(driver), 1) << driver;
        EXPECT_EQ(ChannelPlaying(ch), 0) << driver;
        EXPECT_NE(CueSound(s, ch), 0) << driver;
        ResumeChannel(ch);
        EXPECT_EQ(ChannelPlaying(ch), 1) << driver;
    }
    EXPECT_NE(AllocChannel(), ch);
}

TEST_F(Audio, ManyChannelsAndSelfReleasingTemporaryOnes) {
    int s = second();
    std::vector<int> chans;
    for (int i = 0; i < 300; ++i) {
        int ch = AllocChannel();
        ASSERT_NE(ch, 0);
        chans.push_back(ch);
        PlaySound(s, ch);
    }
    for (int ch : chans) EXPECT_EQ(ChannelPlaying(ch), 1);
    for (int ch : chans) StopChannel(ch);
    // Channels made by PlaySound go back once their sound has ended.
    int shortSound = LoadSound(writeWav("audio_test_short.wav", 1, 16, 44100, 441));
    for (int i = 0; i < 3000; ++i) {
        ASSERT_NE(PlaySound(shortSound), 0) << "at play " << i;
        headless::AdvanceTime(20);
    }
}

// A channel per note that is never freed (as the music does) neither runs
// out nor disturbs a channel kept for reuse.
TEST_F(Audio, ChannelPerNoteNeverRunsOut) {
    int note = LoadSound(writeWav("audio_test_note.wav", 1, 16, 44100, 2205));  // 50 ms
    int kept = AllocChannel();
    for (int i = 0; i < 30000; ++i) {
        int ch = AllocChannel();
        ASSERT_NE(ch, 0) << "at note " << i;
        ASSERT_EQ(CueSound(note, ch), ch);
        SetChannelRate(ch, 1.5f);
        ResumeChannel(ch);
        if (i % 1000 == 0) {
            ASSERT_EQ(CueSound(note, kept), kept);
            ResumeChannel(kept);
            EXPECT_EQ(ChannelPlaying(kept), 1);
        }
        headless::AdvanceTime(25);
    }
}

}  // namespace
