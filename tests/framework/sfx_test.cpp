/*
 * Checks how effects and music are started, by reading the calls that the headless audio layer
 * records. PlaySFX moves LChan one step along a ring of Channel slots, prepares the channel there
 * and starts the sound; PlayMusic uses the separate MusicChannel. Loudness comes from the master
 * setting times the sound or music setting, as VolumeProduct computes it. The audio log gathers
 * calls until it is cleared, so the tests clear it before the step they want to look at.
 */
#include "fwcore_fixture.h"

using namespace fwtest;
using headless::AudioCall;

namespace {

class Sfx : public FwCore {
protected:
    int sound = 0;
    void SetUp() override {
        FwCore::SetUp();
        WriteAll(week + "/001.wav", TinyWav(44100));  // one second
        sound = LoadSound("001.wav", 0);
        ASSERT_NE(sound, 0);
        // Effects are played by their index in sfx, so PlaySFX(1, ...) plays this sound.
        sfx[1] = sound;
        // Drops whatever loading recorded, so that a test sees only its own calls.
        headless::ClearAudio();
    }
    // Returns the recorded calls of one kind in the order they were made.
    std::vector<AudioCall> Calls(const std::string& op) {
        std::vector<AudioCall> v;
        for (auto& a : headless::AudioLog())
            if (a.op == op) v.push_back(a);
        return v;
    }
};

TEST_F(Sfx, EffectsTakeTheChannelRingInTurn) {
    // The ring covers slots 20 to 255, which is 236 slots. The first effect takes 21, the 235th
    // takes 255, and the 236th wraps round to 20.
    struct Step { int nth, channel; } steps[] = {{1, 21}, {2, 22}, {235, 255}, {236, 20}, {237, 21}};
    // Runs on across the steps, so nth counts effects since the start of the test.
    int done = 0;
    for (auto& s : steps) {
        while (done < s.nth) {
            PlaySFX(1, 1, 1, 0);
            ++done;
        }
        EXPECT_EQ(LChan, s.channel) << s.nth;
        EXPECT_NE(Channel[s.channel], 0);
    }
    // Slots below the ring must stay unused, and so must 256, just past its end.
    for (int c = 0; c < 20; ++c) EXPECT_EQ(Channel[c], 0) << c;
    EXPECT_EQ(Channel[256], 0);
}

TEST_F(Sfx, ARingThatComesRoundCutsOrReusesTheChannel) {
    PlaySFX(1, 1, 1, 0);  // channel 21, a one-second effect
    int first = Channel[21];
    ASSERT_EQ(ChannelPlaying(first), 1);
    // The ring comes round to 21 while the effect still sounds: cut it.
    LChan = 20;
    headless::ClearAudio();
    PlaySFX(1, 1, 1, 0);
    // The effect still sounding is stopped, and its slot then gets a newly allocated channel
    // rather than the old one.
    ASSERT_EQ(Calls("stop").size(), 1u);
    EXPECT_EQ(Calls("stop")[0].channel, first);
    EXPECT_EQ(Calls("alloc").size(), 1u);
    int second = Channel[21];
    EXPECT_NE(second, 0);

    // Once it has ended, the channel is used again without a new one.
    headless::AdvanceTime(2000);
    // Two seconds outlast the one-second sound, so the channel is idle though its slot still holds
    // it.
    ASSERT_EQ(ChannelPlaying(second), 0);
    LChan = 20;
    headless::ClearAudio();
    PlaySFX(1, 1, 1, 0);
    EXPECT_TRUE(Calls("stop").empty());
    EXPECT_TRUE(Calls("alloc").empty());
    EXPECT_EQ(Channel[21], second);

    // A paused channel is left alone and used again too.
    PauseChannel(Channel[21]);
    LChan = 20;
    headless::ClearAudio();
    PlaySFX(1, 1, 1, 0);
    EXPECT_TRUE(Calls("stop").empty());
    EXPECT_TRUE(Calls("alloc").empty());
    EXPECT_EQ(Channel[21], second);
}

TEST_F(Sfx, ClampsAndVolumes) {
    // The effect's own volume is held to 0..1 first and then scaled by master * sound / 10000:
    // with 50, 50 and 0.5 that is 0.25 * 0.5 = 0.125. Rate is held to 0.25..4 and pan to -1..1,
    // and NAN falls to the lower bound of each.
    struct Case { int master, sound; float rate, volume, pan; float eRate, eVolume, ePan; } cases[] = {
        {100, 100, 1, 0.5f, 0, 1, 0.5f, 0},
        {50, 50, 1, 0.5f, 0, 1, 0.125f, 0},
        {50, 50, 1, 1, 0, 1, 0.25f, 0},
        {100, 100, 0.1f, 1.5f, -3, 0.25f, 1, -1},
        {100, 100, 10, -0.2f, 2, 4, 0, 1},
        {100, 100, NAN, NAN, NAN, 0.25f, 0, -1},
        {0, 100, 1, 1, 0, 1, 0, 0},  // master 0: plays, silent
        // Volumes above 100 from the settings file play louder, uncapped.
        {150, 100, 1, 1, 0, 1, 1.5f, 0},
        {120, 150, 1, 0.5f, 0, 1, 0.9f, 0},
        {200, 100, 1, 1.5f, 0, 1, 2, 0},
        {2147483647, 2147483647, 1, 1, 0.5f, 1, 4.611686e14f, 0.5f},
    };
    for (auto& c : cases) {
        Options[OptMaster] = c.master;
        Options[OptSound] = c.sound;
        headless::ClearAudio();
        PlaySFX(1, c.rate, c.volume, c.pan);
        // LChan names the slot just used, so this is the channel that the recorded calls must
        // carry.
        int ch = Channel[LChan];
        auto log = headless::AudioLog();
        // Cue, then volume, pan and rate while paused, then resume.
        std::vector<std::string> ops;
        // An "alloc" entry appears only when a slot needs a new channel, so it is kept out of the
        // expected order.
        for (auto& a : log)
            if (a.channel == ch && a.op != "alloc") ops.push_back(a.op);
        std::vector<std::string> order = {"cue", "volume", "pan", "rate", "resume"};
        EXPECT_EQ(ops, order);
        for (auto& a : log) {
            if (a.op == "volume") { EXPECT_FLOAT_EQ(a.value, c.eVolume) << c.master; }
            if (a.op == "pan") { EXPECT_FLOAT_EQ(a.value, c.ePan); }
            if (a.op == "rate") { EXPECT_FLOAT_EQ(a.value, c.eRate); }
            if (a.op == "cue") { EXPECT_EQ(a.sound, sound); }
        }
    }
}

TEST_F(Sfx, NothingPlaysAndTheRingStays) {
    // A sound setting of 0 or below mutes effects. Number 2 has no sound loaded here, and the
    // others lie outside the usable numbers.
    struct Case { int sound, n; } cases[] = {{0, 1}, {-5, 1}, {50, 0}, {50, 2}, {50, 201}, {50, -1},
                                             {50, 1000000}, {50, INT32_MIN}};
    for (auto& c : cases) {
        Options[OptSound] = c.sound;
        LChan = 37;
        PlaySFX(c.n, 1, 1, 0);
        // Returning before the ring moves matters, since a silent call would otherwise use up a
        // slot.
        EXPECT_EQ(LChan, 37) << c.sound << " " << c.n;
    }
    EXPECT_TRUE(headless::AudioLog().empty());
    // Raising the volume again continues after the last channel used.
    Options[OptSound] = 50;
    PlaySFX(1);
    EXPECT_EQ(LChan, 38);
}

TEST_F(Sfx, MusicChannel) {
    Options[OptMusic] = 0;
    PlayMusic(sound);
    EXPECT_TRUE(headless::AudioLog().empty());
    Options[OptMusic] = 50;
    Options[OptMaster] = 50;
    PlayMusic(sound);
    int first = MusicChannel;
    ASSERT_NE(first, 0);
    // 50 * 50 / 10000 gives 0.25.
    EXPECT_FLOAT_EQ(Calls("volume").at(0).value, 0.25f);
    headless::ClearAudio();
    PlayMusic(sound);
    // New music replaces the old, so the earlier channel has to be stopped exactly once.
    ASSERT_EQ(Calls("stop").size(), 1u);
    EXPECT_EQ(Calls("stop")[0].channel, first);
    headless::ClearAudio();
    Options[OptMusic] = 0;
    PlayMusic(sound);  // a playing music channel stays untouched
    // With the music setting at 0 the call neither starts new music nor stops what is playing.
    EXPECT_TRUE(headless::AudioLog().empty());
    Options[OptMusic] = 50;
    PlayMusic(0);
    EXPECT_TRUE(headless::AudioLog().empty());
}

// The result is a * b / 10000, with no limit at either end, so -50 and 50 give -0.25. The largest
// pair multiplies to about 4.6e18, far beyond a 32-bit int, so the product must be formed in a
// wider type.
TEST_F(Sfx, VolumeProductIsUncappedWithoutOverflow) {
    struct Case { int a, b; float v; } cases[] = {
        {50, 50, 0.25f}, {100, 100, 1}, {0, 100, 0}, {150, 100, 1.5f}, {300, 200, 6}, {-50, 50, -0.25f},
        {2147483647, 2147483647, 4.611686e14f}, {INT32_MIN, 2147483647, -4.611686e14f}, {10, 10, 0.01f}};
    for (auto& c : cases) EXPECT_FLOAT_EQ(VolumeProduct(c.a, c.b), c.v) << c.a << "*" << c.b;
}

}  // namespace
