// The software mixer: 44100 Hz 16-bit stereo on SDL's audio thread, one
// voice per channel slot, linear interpolation for any rate. When no audio
// device opens it falls back to SDL's dummy driver and runs silently.
// Also the SDL side of sound loading (SDL_LoadWAV + SDL_AudioCVT).
#include <SDL.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/backend.h"
#include "platform/sdl/sdl_mixer.h"

namespace plat {
namespace {

constexpr int kRate = 44100;
constexpr int kVoices = kAudioVoices;
constexpr int kBlock = 1024;  // frames per callback

// Advanced by the audio thread and read from others, hence atomic. It is a running total that
// closing or reopening a device does not reset.
std::atomic<long long> mixedFrames{0};

// Callers change the voices under the device lock, while SDL's audio thread reads and advances
// them in callback(), which SDL runs with that same lock held.
class Mixer final : public AudioDevice {
public:
    ~Mixer() override { close(); }

    bool open() override {
        if (dev_) return true;
        if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "platform: SDL audio cannot start: %s\n", SDL_GetError());
            if (SDL_AudioInit("dummy") != 0) return false;
        }
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = kBlock;
        want.callback = &Mixer::callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // Allowing no changes (the last 0) makes SDL convert to the hardware's format itself, so
        // the callback can rely on 16-bit stereo.
        dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!dev_) {
            // No sound card: run on the dummy driver so the game goes on silently.
            std::fprintf(stderr, "platform: no audio device (%s); mixing silently\n", SDL_GetError());
            SDL_AudioQuit();
            if (SDL_AudioInit("dummy") != 0) return false;
            dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            if (!dev_) return false;
        }
        const char* drv = SDL_GetCurrentAudioDriver();
        std::fprintf(stderr, "platform: audio driver %s\n", drv ? drv : "(none)");
        // A device opens paused; the callback starts running only after this.
        SDL_PauseAudioDevice(dev_, 0);
        return true;
    }

    void close() override {
        if (!dev_) return;
        // Once this returns the callback no longer runs, so the voices can be reset without the
        // lock.
        SDL_CloseAudioDevice(dev_);
        dev_ = 0;
        for (Voice& v : voices_) v = Voice();
    }

    void play(int voice, std::shared_ptr<const SoundData> sound, bool paused, float volume,
              float pan, float rate) override {
        if (!valid(voice)) return;
        // Declared before the lock so that it is destroyed after it: freeing a large sound then
        // does not hold up the audio thread.
        std::shared_ptr<const SoundData> old;
        Lock lock(dev_);
        Voice& v = voices_[static_cast<size_t>(voice)];
        old = std::move(v.sound);  // released after the lock, on this thread
        v = Voice();
        v.sound = std::move(sound);
        // A null or empty sound never becomes active, so mixVoice can rely on a sound with at
        // least one frame.
        v.active = v.sound && v.sound->frames > 0;
        v.paused = paused;
        // Must follow the assignment of v.sound, since the step depends on that sound's rate.
        settings(v, volume, pan, rate);
    }

    void set(int voice, float volume, float pan, float rate) override {
        if (!valid(voice)) return;
        Lock lock(dev_);
        settings(voices_[static_cast<size_t>(voice)], volume, pan, rate);
    }

    void pause(int voice, bool paused) override {
        if (!valid(voice)) return;
        Lock lock(dev_);
        voices_[static_cast<size_t>(voice)].paused = paused;
    }

    void stop(int voice) override {
        if (!valid(voice)) return;
        std::shared_ptr<const SoundData> old;
        Lock lock(dev_);
        Voice& v = voices_[static_cast<size_t>(voice)];
        old = std::move(v.sound);
        v = Voice();
    }

    // A paused voice still counts as busy; only reaching the end, stop() or close() frees it.
    bool busy(int voice) override {
        if (!valid(voice)) return false;
        Lock lock(dev_);
        return voices_[static_cast<size_t>(voice)].active;
    }

private:
    struct Voice {
        std::shared_ptr<const SoundData> sound;  // kept until replaced on the main thread
        bool active = false;  // has not ended
        bool paused = false;
        double pos = 0;       // in frames of the sound
        double step = 1;      // sound frames per output frame
        float gainL = 1, gainR = 1;
    };

    // Does nothing when no device is open, because then there is no callback to exclude.
    struct Lock {
        explicit Lock(SDL_AudioDeviceID d) : dev(d) {
            if (dev) SDL_LockAudioDevice(dev);
        }
        ~Lock() {
            if (dev) SDL_UnlockAudioDevice(dev);
        }
        SDL_AudioDeviceID dev;
    };

    static bool valid(int voice) { return voice >= 0 && voice < kVoices; }

    // Pan in -1 .. 1 only lowers the opposite side: volume 0.8 with pan 0.5 gives 0.4 left and 0.8
    // right. A 22050 Hz sound at rate 1 gets step 0.5, so each of its frames spans two output
    // frames.
    static void settings(Voice& v, float volume, float pan, float rate) {
        v.gainL = volume * (pan > 0 ? 1 - pan : 1);
        v.gainR = volume * (pan < 0 ? 1 + pan : 1);
        double srcRate = v.sound ? v.sound->rate : kRate;
        v.step = srcRate / kRate * rate;
    }

    static void callback(void* self, Uint8* stream, int len) {
        // One stereo frame is 4 bytes: two channels of 16 bits.
        static_cast<Mixer*>(self)->mix(reinterpret_cast<int16_t*>(stream), len / 4);
    }

    void mix(int16_t* out, int frames) {
        // Voices are summed as floats in 16-bit sample units and clamped only at the end, so 30000
        // + 10000 becomes 32767 instead of wrapping to a negative sample.
        acc_.assign(static_cast<size_t>(frames) * 2, 0.0f);
        for (Voice& v : voices_) {
            if (!v.active || v.paused) continue;
            mixVoice(v, frames);
        }
        for (size_t i = 0; i < acc_.size(); ++i) {
            float s = acc_[i];
            out[i] = static_cast<int16_t>(s > 32767.0f ? 32767 : (s < -32768.0f ? -32768 : std::lrintf(s)));
        }
        mixedFrames += frames;
    }

    // Adds one voice to the block and moves its position on. The position persists between blocks,
    // so a sound continues where the last block left it.
    void mixVoice(Voice& v, int frames) {
        const SoundData& s = *v.sound;
        const int n = s.frames;
        const int16_t* pcm = s.pcm.data();
        for (int i = 0; i < frames; ++i) {
            if (v.pos >= n) {
                if (!s.loop) {
                    // The sound pointer is kept, so its memory is not freed here on the audio
                    // thread; a later play(), stop() or close() lets go of it.
                    v.active = false;  // ended: the voice is free again
                    return;
                }
                // fmod keeps the fraction and copes with a step longer than the sound: with n =
                // 100, position 250.5 becomes 50.5.
                v.pos = std::fmod(v.pos, static_cast<double>(n));
            }
            int a = static_cast<int>(v.pos);
            // The neighbour of the last frame is frame 0 in a loop, which avoids a click at the
            // seam; otherwise the last frame is held. At position 10.25 the result is three
            // quarters of frame 10 and one quarter of frame 11.
            int b = a + 1 < n ? a + 1 : (s.loop ? 0 : a);
            float f = static_cast<float>(v.pos - a);
            float l = pcm[2 * a] + (pcm[2 * b] - pcm[2 * a]) * f;
            float r = pcm[2 * a + 1] + (pcm[2 * b + 1] - pcm[2 * a + 1]) * f;
            acc_[2 * static_cast<size_t>(i)] += l * v.gainL;
            acc_[2 * static_cast<size_t>(i) + 1] += r * v.gainR;
            v.pos += v.step;
        }
    }

    SDL_AudioDeviceID dev_ = 0;
    // Sized once and never resized; valid() guards the index in every public call that takes a
    // voice.
    std::vector<Voice> voices_ = std::vector<Voice>(kVoices);
    std::vector<float> acc_;  // audio thread only
};

}  // namespace

namespace sdl {
long long MixedFrames() { return mixedFrames.load(); }
}  // namespace sdl

std::unique_ptr<AudioDevice> backend_new_mixer() { return std::make_unique<Mixer>(); }

// The real backend keeps no log of audio calls.
void backend_audio_record(const headless::AudioCall&) {}

// Any WAV that SDL reads, converted to 16-bit stereo at the mixer's rate.
bool backend_load_wav(const std::string& path, SoundData& out) {
    // out is written only after everything has succeeded, so a failed load leaves it as it was.
    SDL_AudioSpec wavFormat{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &wavFormat, &buf, &len)) {
        std::fprintf(stderr, "platform: cannot load sound %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, 2, kRate) < 0) {
        SDL_FreeWAV(buf);
        return false;
    }
    // SDL converts in place, so the buffer must hold the largest stage. 8-bit mono at 22050 Hz
    // grows eightfold: twice each for sample size, channels and rate.
    std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    if (len) std::memcpy(work.data(), buf, len);
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    // len_cvt is set only by a conversion; a file already in the target format keeps its original
    // length.
    int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
    // Rounds down to whole frames: 1002 bytes give 250 frames, and the last 2 bytes are dropped.
    out.frames = bytes / 4;
    out.rate = kRate;
    out.pcm.resize(static_cast<size_t>(out.frames) * 2);
    if (out.frames) std::memcpy(out.pcm.data(), work.data(), static_cast<size_t>(out.frames) * 4);
    return true;
}

}  // namespace plat
