// The OpenAL driver through OpenAL Soft's wave writer: what is played
// reaches the written WAV file.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/platform.h"
#include "sound_util.h"

namespace {

// Plays one 441 Hz tone of 0.3 s twice, first panned left and then at double rate, and measures
// both plays in the file once the device is closed.
TEST(OpenAL, PlayedSoundReachesTheWaveWriter) {
    if (!OpenALInstalled()) GTEST_SKIP() << "libopenal.so.1 is not installed";
    std::string wav = snd::scratch("openal_out.wav");
    std::string conf = snd::scratch("openal.conf");
    std::remove(wav.c_str());
    FILE* f = std::fopen(conf.c_str(), "w");
    std::fprintf(f, "[general]\nfrequency = 44100\nchannels = stereo\nsample-type = int16\n"
                    "[wave]\nfile = %s\n", wav.c_str());
    std::fclose(f);
    // OpenAL Soft reads these variables when it starts up, so they must be set before the driver
    // opens the device.
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_CONF", conf.c_str(), 1);

    ASSERT_EQ(AudioDriverExists("OpenAL"), 1);
    ASSERT_EQ(SetAudioDriver("OpenAL"), 1);
    int s = LoadSound(snd::writeTone("openal_tone.wav", 441, 0.3));
    ASSERT_NE(s, 0);
    int left = AllocChannel();
    // Cueing takes the channel but leaves it paused, so the pan is in place before the first
    // sample sounds.
    CueSound(s, left);
    EXPECT_EQ(ChannelPlaying(left), 0);
    SetChannelPan(left, -1);
    ResumeChannel(left);
    EXPECT_EQ(ChannelPlaying(left), 1);
    SDL_Delay(500);
    EXPECT_EQ(ChannelPlaying(left), 0) << "the source is free once the sound ended";
    int fast = PlaySound(s);
    // At double rate the tone becomes 882 Hz and lasts 0.15 s.
    SetChannelRate(fast, 2);
    SDL_Delay(400);
    SetAudioDriver("Null");  // closes the device: the file is complete

    auto out = snd::readWav(wav);
    ASSERT_GT(out.size(), 44100u / 2) << "nothing written to " << wav;
    size_t first, end;
    ASSERT_TRUE(snd::loudSpan(out, first, end));
    // Skips 10 ms of onset. The 4400 samples hold 44 whole cycles of 441 Hz and 88 of 882 Hz, so
    // neither tone leaks into the other's measurement.
    size_t at = first + 441;
    double l = snd::amplitude(out.left, at, 4400, 441, out.rate);
    double r = snd::amplitude(out.right, at, 4400, 441, out.rate);
    EXPECT_GT(l, 4000) << "the tone is in the file";
    EXPECT_LT(r, l / 3) << "panned to the left";
    // The second play, at twice the rate, comes 0.5 s later.
    size_t second = first + static_cast<size_t>(0.55 * out.rate);
    // The window runs from 0.55 to 0.65 s, inside the second play.
    double fastL = snd::amplitude(out.left, second, 4400, 882, out.rate);
    EXPECT_GT(fastL, 2000);
    EXPECT_LT(snd::amplitude(out.left, second, 4400, 441, out.rate), fastL / 4);
    std::remove(wav.c_str());
    std::remove(conf.c_str());
}

TEST(OpenAL, EnableRegistersTheDevicesInFront) {
    if (!OpenALInstalled()) GTEST_SKIP() << "libopenal.so.1 is not installed";
    setenv("ALSOFT_DRIVERS", "null", 1);
    auto before = AudioDrivers();
    ASSERT_EQ(before.front(), "OpenAL");
    EXPECT_EQ(EnableOpenALAudio(), 1);
    auto after = AudioDrivers();
    EXPECT_GT(after.size(), before.size());
    EXPECT_EQ(after.front(), "OpenAL Default");
    // Walks the entries added after the first; adding before.size() on the left avoids an unsigned
    // subtraction. With 3 drivers before and 5 after, it checks index 1.
    for (size_t i = 1; i + before.size() < after.size(); ++i)
        EXPECT_EQ(after[i].rfind("OpenAL ", 0), 0u) << after[i];
    EXPECT_EQ(SetAudioDriver("OpenAL Default"), 1);
    SetAudioDriver("Null");
}

}  // namespace
