// The software mixer on SDL's disk audio driver: generated tones are played
// and the samples written to the file are measured.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/platform.h"
#include "sound_util.h"

namespace {

// Plays generated tones through the mixer into a raw file and measures what was written. The
// fixture points SDL's disk driver at a file named after the test, then starts the mixer. A test
// loads a tone, sets up channels and waits in real time while the output is recorded. Only then
// may it call finish, which closes the output and gives the samples back. The checks find the loud
// part and measure the strength of single frequencies within it.
constexpr int kRate = 44100;
// 441 Hz has a period of 100 samples at 44100, so 44 periods fit; 1102.5 Hz has 40 samples, so 110
// fit. Whole periods keep one tone from leaking into the measurement of another.
constexpr size_t kWindow = 4400;  // a whole number of periods of every multiple of 441 Hz

class Mixer : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Names of parameterised tests contain a slash, as in MultipliesThePitch/0, which would be
        // taken for a folder in the path.
        for (char& c : name)
            if (c == '/') c = '_';
        out_ = snd::scratch(name + ".raw");
        // Both variables must be set before the mixer starts, because SDL reads them while it
        // opens the audio.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out_.c_str(), 1);
        ASSERT_EQ(SetAudioDriver("FreeAudio"), 1);
        // A result of 1 above does not prove that the disk driver is in use: MixerFallback gets 1
        // on the dummy driver too.
        ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
    }
    void TearDown() override {
        // Needed even though finish does the same, since a failed ASSERT can end a test before it
        // gets there.
        SetAudioDriver("Null");
        // SDL chooses its driver when the audio subsystem starts, so it is shut down to let the
        // next test choose again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::remove(out_.c_str());
    }
    // Closes the output and reads what it wrote.
    snd::Stereo finish() {
        SetAudioDriver("Null");
        return snd::readRaw(out_);
    }
    static void wait(int ms) { SDL_Delay(static_cast<Uint32>(ms)); }

    std::string out_;
};

class MixerRate : public Mixer, public ::testing::WithParamInterface<float> {};

// The source lasts 0.3 * rate seconds, so the output length stays the same while the pitch moves:
// at rate 2, 0.6 s of 441 Hz plays in 0.3 s as 882 Hz.
TEST_P(MixerRate, MultipliesThePitch) {
    const float rate = GetParam();
    // Every tone plays for 0.3 s of output.
    int s = LoadSound(snd::writeTone("pitch.wav", 441, 0.3 * rate));
    ASSERT_NE(s, 0);
    int ch = AllocChannel();
    CueSound(s, ch);
    SetChannelRate(ch, rate);
    ResumeChannel(ch);
    EXPECT_EQ(ChannelPlaying(ch), 1);
    wait(500);
    EXPECT_EQ(ChannelPlaying(ch), 0) << "the ended channel lets its voice go";
    auto out = finish();
    size_t first, end;
    ASSERT_TRUE(snd::loudSpan(out, first, end));
    EXPECT_NEAR(static_cast<double>(end - first), 0.3 * kRate, 0.02 * kRate);
    // Skips 10 ms past the first loud sample, so that the window lies inside the steady tone.
    size_t at = first + 441;
    EXPECT_NEAR(snd::amplitude(out.left, at, kWindow, 441 * rate, kRate), 16000, 800);
    EXPECT_NEAR(snd::amplitude(out.right, at, kWindow, 441 * rate, kRate), 16000, 800);
    // Twice and three times the pitch must stay below 5% of the tone's 16000, which shows that
    // resampling adds no strong overtones.
    for (double other : {441.0 * rate * 2, 441.0 * rate * 3})
        EXPECT_LT(snd::amplitude(out.left, at, kWindow, other, kRate), 800) << other << " Hz";
}

INSTANTIATE_TEST_SUITE_P(Rates, MixerRate, ::testing::Values(1.0f, 2.0f, 0.25f, 9.0f));

// A side's level is 16000 * volume, cut by the pan on the side it turns away from. Volume 0.5 with
// pan 0.5 gives 16000 * 0.5 * 0.5 = 4000 on the left and the full 8000 on the right.
TEST_F(Mixer, VolumeIsLinearAndPanSplitsTheChannels) {
    struct Case { float volume, pan, left, right; } cases[] = {
        {0.5f, 0, 8000, 8000}, {1, -1, 16000, 0}, {1, 1, 0, 16000}, {0.5f, 0.5f, 4000, 8000}};
    int s = LoadSound(snd::writeTone("level.wav", 441, 0.2));
    std::vector<int> chans;
    // One after another, 0.3 s apart.
    for (const Case& c : cases) {
        int ch = AllocChannel();
        CueSound(s, ch);
        SetChannelVolume(ch, c.volume);
        SetChannelPan(ch, c.pan);
        ResumeChannel(ch);
        // The tone lasts 0.2 s, which leaves about 0.1 s of silence to separate it from the next
        // case.
        wait(300);
        chans.push_back(ch);
    }
    auto out = finish();
    auto spans = snd::loudSpans(out);
    // Must hold before the loop, which pairs span i with case i.
    ASSERT_EQ(spans.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        size_t at = spans[i].first + 441;
        EXPECT_NEAR(snd::amplitude(out.left, at, kWindow, 441, kRate), cases[i].left, 400);
        EXPECT_NEAR(snd::amplitude(out.right, at, kWindow, 441, kRate), cases[i].right, 400);
    }
}

TEST_F(Mixer, TwoChannelsAreMixed) {
    int a = LoadSound(snd::writeTone("mix_a.wav", 441, 0.5));
    int b = LoadSound(snd::writeTone("mix_b.wav", 1102.5, 0.5));
    int ca = AllocChannel(), cb = AllocChannel();
    CueSound(a, ca);
    CueSound(b, cb);
    SetChannelVolume(ca, 0.5f);
    SetChannelVolume(cb, 0.25f);
    ResumeChannel(ca);
    ResumeChannel(cb);
    EXPECT_EQ(ChannelPlaying(ca), 1);
    EXPECT_EQ(ChannelPlaying(cb), 1);
    wait(700);
    auto out = finish();
    size_t first, end;
    ASSERT_TRUE(snd::loudSpan(out, first, end));
    // Starts 0.1 s in; the window then ends near 0.2 s, well before either 0.5 s tone is over.
    size_t at = first + kRate / 10;  // both sound here
    EXPECT_NEAR(snd::amplitude(out.left, at, kWindow, 441, kRate), 8000, 400);
    EXPECT_NEAR(snd::amplitude(out.left, at, kWindow, 1102.5, kRate), 4000, 400);
    EXPECT_NEAR(snd::amplitude(out.right, at, kWindow, 1102.5, kRate), 4000, 400);
}

TEST_F(Mixer, PausedChannelIsSilentUntilResumed) {
    int s = LoadSound(snd::writeTone("paused.wav", 441, 0.2));
    int ch = AllocChannel();
    CueSound(s, ch);
    wait(300);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    ResumeChannel(ch);
    wait(400);
    auto out = finish();
    size_t first, end;
    ASSERT_TRUE(snd::loudSpan(out, first, end));
    // The output keeps recording silence while the channel is cued, so the 300 ms wait shows up as
    // a late start.
    EXPECT_GT(first, static_cast<size_t>(0.25 * kRate)) << "nothing sounds while cued";
    EXPECT_NEAR(static_cast<double>(end - first), 0.2 * kRate, 0.02 * kRate);
}

TEST_F(Mixer, StoppedChannelFallsSilent) {
    // The tone is far longer than both waits together, so only StopChannel can end it.
    int s = LoadSound(snd::writeTone("stopped.wav", 441, 2.0));
    int ch = PlaySound(s, AllocChannel());
    wait(150);
    StopChannel(ch);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    wait(400);
    auto out = finish();
    size_t first, end;
    ASSERT_TRUE(snd::loudSpan(out, first, end));
    EXPECT_LT(static_cast<double>(end - first), 0.3 * kRate);
    EXPECT_GT(out.size() - end, static_cast<size_t>(0.3 * kRate)) << "silent after the stop";
}

TEST_F(Mixer, EightBitMonoAtAnotherRateIsConverted) {
    int s = LoadSound(snd::writeTone("8bit.wav", 441, 0.3, 22050, 8, 1));
    ASSERT_NE(s, 0);
    PlaySound(s);
    wait(500);
    auto out = finish();
    size_t first, end;
    ASSERT_TRUE(snd::loudSpan(out, first, end));
    EXPECT_NEAR(static_cast<double>(end - first), 0.3 * kRate, 0.02 * kRate);
    // One 8-bit step is worth 256 on the 16-bit scale, so the level is allowed 1000 either way.
    EXPECT_NEAR(snd::amplitude(out.left, first + 441, kWindow, 441, kRate), 16000, 1000);
}

// No sound card: the mixer still starts, on SDL's dummy driver.
TEST(MixerFallback, RunsSilentlyWhenNoDeviceOpens) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(SetAudioDriver("FreeAudio"), 1);
    // The mixer keeps reporting the name it was asked for, while SDL itself runs the dummy driver.
    EXPECT_EQ(CurrentAudioDriver(), "FreeAudio");
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    int s = LoadSound(snd::writeTone("fallback.wav", 441, 0.1));
    int ch = PlaySound(s);
    EXPECT_EQ(ChannelPlaying(ch), 1);
    // This test does not use the Mixer fixture, so it has to close the audio itself.
    SetAudioDriver("Null");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
