// The OpenAL driver: the channel operations on OpenAL sources, with the
// library loaded at run time. Sounds go to OpenAL as mono buffers so a
// source can be panned by its position; sources are taken from a pool as
// voices start, and one whose sound has ended goes back to the pool.
#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/backend.h"

namespace plat {
namespace {

// The few OpenAL declarations the driver needs.
using ALCdevice = struct ALCdevice_struct;
using ALCcontext = struct ALCcontext_struct;
using ALuint = unsigned int;
using ALint = int;
using ALenum = int;
using ALsizei = int;
using ALfloat = float;
using ALCenum = int;
using ALCboolean = char;

// OpenAL's own numeric values, spelled out because no OpenAL header is included; a wrong digit
// would still compile but ask the library for something else.
constexpr ALCenum ALC_DEVICE_SPECIFIER = 0x1005;
constexpr ALCenum ALC_ALL_DEVICES_SPECIFIER = 0x1013;
constexpr ALenum AL_NO_ERROR = 0;
constexpr ALenum AL_SOURCE_RELATIVE = 0x202;
constexpr ALenum AL_POSITION = 0x1004;
constexpr ALenum AL_BUFFER = 0x1009;
constexpr ALenum AL_GAIN = 0x100A;
constexpr ALenum AL_PITCH = 0x1003;
constexpr ALenum AL_LOOPING = 0x1007;
constexpr ALenum AL_SOURCE_STATE = 0x1010;
constexpr ALenum AL_PLAYING = 0x1012;
// Has the same value as ALC_ALL_DEVICES_SPECIFIER without a clash: this one is a source state, the
// other is only handed to alcGetString.
constexpr ALenum AL_PAUSED = 0x1013;
constexpr ALenum AL_FORMAT_MONO16 = 0x1101;
constexpr ALenum AL_ROLLOFF_FACTOR = 0x1021;

// Entry points looked up by their own names. Each signature has to agree with the library's,
// because the cast in bind() checks nothing; a new one needs a member here and a bind() in
// loadAL().
struct AL {
    void* lib = nullptr;
    ALCdevice* (*alcOpenDevice)(const char*) = nullptr;
    ALCboolean (*alcCloseDevice)(ALCdevice*) = nullptr;
    ALCcontext* (*alcCreateContext)(ALCdevice*, const ALint*) = nullptr;
    void (*alcDestroyContext)(ALCcontext*) = nullptr;
    ALCboolean (*alcMakeContextCurrent)(ALCcontext*) = nullptr;
    const char* (*alcGetString)(ALCdevice*, ALCenum) = nullptr;
    ALCboolean (*alcIsExtensionPresent)(ALCdevice*, const char*) = nullptr;
    void (*alGenSources)(ALsizei, ALuint*) = nullptr;
    void (*alDeleteSources)(ALsizei, const ALuint*) = nullptr;
    void (*alGenBuffers)(ALsizei, ALuint*) = nullptr;
    void (*alDeleteBuffers)(ALsizei, const ALuint*) = nullptr;
    void (*alBufferData)(ALuint, ALenum, const void*, ALsizei, ALsizei) = nullptr;
    void (*alSourcei)(ALuint, ALenum, ALint) = nullptr;
    void (*alSourcef)(ALuint, ALenum, ALfloat) = nullptr;
    void (*alSource3f)(ALuint, ALenum, ALfloat, ALfloat, ALfloat) = nullptr;
    void (*alGetSourcei)(ALuint, ALenum, ALint*) = nullptr;
    void (*alSourcePlay)(ALuint) = nullptr;
    void (*alSourcePause)(ALuint) = nullptr;
    void (*alSourceStop)(ALuint) = nullptr;
    ALenum (*alGetError)() = nullptr;
};

// F is deduced from the member passed in, so one template serves every signature. An absent symbol
// leaves fn null and gives false, which ends the && chain in loadAL().
template <typename F>
bool bind(void* lib, F& fn, const char* name) {
    fn = reinterpret_cast<F>(dlsym(lib, name));
    return fn != nullptr;
}

// Loads the library and its entry points once per library name.
AL* loadAL() {
    static AL al;
    static std::string loadedName;
    static bool ok = false;
    // A library that opened but lacks symbols keeps its handle with ok false, so later calls give
    // null without another dlopen. A failed dlopen leaves lib null, and the next call tries again.
    if (al.lib && loadedName == openal_library()) return ok ? &al : nullptr;
    if (al.lib) dlclose(al.lib);
    // Puts the pointers back to null, so that none still points into a library just closed.
    al = AL();
    loadedName = openal_library();
    al.lib = dlopen(loadedName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!al.lib) {
        std::fprintf(stderr, "platform: OpenAL not loaded: %s\n", dlerror());
        ok = false;
        return nullptr;
    }
    ok = bind(al.lib, al.alcOpenDevice, "alcOpenDevice") && bind(al.lib, al.alcCloseDevice, "alcCloseDevice") &&
         bind(al.lib, al.alcCreateContext, "alcCreateContext") &&
         bind(al.lib, al.alcDestroyContext, "alcDestroyContext") &&
         bind(al.lib, al.alcMakeContextCurrent, "alcMakeContextCurrent") &&
         bind(al.lib, al.alcGetString, "alcGetString") &&
         bind(al.lib, al.alcIsExtensionPresent, "alcIsExtensionPresent") &&
         bind(al.lib, al.alGenSources, "alGenSources") && bind(al.lib, al.alDeleteSources, "alDeleteSources") &&
         bind(al.lib, al.alGenBuffers, "alGenBuffers") && bind(al.lib, al.alDeleteBuffers, "alDeleteBuffers") &&
         bind(al.lib, al.alBufferData, "alBufferData") && bind(al.lib, al.alSourcei, "alSourcei") &&
         bind(al.lib, al.alSourcef, "alSourcef") && bind(al.lib, al.alSource3f, "alSource3f") &&
         bind(al.lib, al.alGetSourcei, "alGetSourcei") && bind(al.lib, al.alSourcePlay, "alSourcePlay") &&
         bind(al.lib, al.alSourcePause, "alSourcePause") && bind(al.lib, al.alSourceStop, "alSourceStop") &&
         bind(al.lib, al.alGetError, "alGetError");
    if (!ok) std::fprintf(stderr, "platform: OpenAL library lacks entry points\n");
    return ok ? &al : nullptr;
}

// ctx_ doubles as the open flag: open() does nothing when it is set, and close() and play() do
// nothing when it is null.
class OpenALDevice final : public AudioDevice {
public:
    explicit OpenALDevice(std::string name) : name_(std::move(name)) {}
    ~OpenALDevice() override { close(); }

    bool open() override {
        if (ctx_) return true;
        al_ = loadAL();
        if (!al_) return false;
        // A null name asks OpenAL for its default device.
        dev_ = al_->alcOpenDevice(name_.empty() ? nullptr : name_.c_str());
        if (!dev_) {
            std::fprintf(stderr, "platform: OpenAL device \"%s\" does not open\n", name_.c_str());
            return false;
        }
        ctx_ = al_->alcCreateContext(dev_, nullptr);
        if (!ctx_ || !al_->alcMakeContextCurrent(ctx_)) {
            // Undone in reverse order, context before device, with both pointers back to null so
            // that a later open() starts afresh.
            if (ctx_) al_->alcDestroyContext(ctx_);
            ctx_ = nullptr;
            al_->alcCloseDevice(dev_);
            dev_ = nullptr;
            return false;
        }
        return true;
    }

    void close() override {
        if (!ctx_) return;
        // Sources go before buffers, since OpenAL refuses to delete a buffer that is still
        // attached to a source. The context is released as current before it is destroyed.
        for (auto& v : voices_)
            if (v.second.source) {
                al_->alSourceStop(v.second.source);
                al_->alDeleteSources(1, &v.second.source);
            }
        voices_.clear();
        for (auto& b : buffers_) al_->alDeleteBuffers(1, &b.second.id);
        buffers_.clear();
        al_->alcMakeContextCurrent(nullptr);
        al_->alcDestroyContext(ctx_);
        al_->alcCloseDevice(dev_);
        ctx_ = nullptr;
        dev_ = nullptr;
    }

    void play(int voice, std::shared_ptr<const SoundData> sound, bool paused, float volume,
              float pan, float rate) override {
        if (!ctx_ || !sound) return;
        // Comes first so that a voice restarted on the same number hands its old source to the
        // pool, where takeSource() can pick it up again.
        stop(voice);
        ALuint buffer = bufferOf(sound);
        ALuint source = takeSource();
        if (!buffer || !source) return;
        Voice& v = voices_[voice];
        v.source = source;
        // Moved only after bufferOf() has read it; from here on v.sound is the one to use. Holding
        // it also keeps bufferOf() from deleting the buffer during play.
        v.sound = std::move(sound);
        al_->alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        al_->alSourcei(source, AL_LOOPING, v.sound->loop ? 1 : 0);
        // Positions count from the listener, and without rolloff distance does not change the
        // loudness, so the position set in settings() only pans.
        al_->alSourcei(source, AL_SOURCE_RELATIVE, 1);
        al_->alSourcef(source, AL_ROLLOFF_FACTOR, 0);
        settings(v, volume, pan, rate);
        // Played and paused at once so the source counts as holding a sound.
        al_->alSourcePlay(source);
        if (paused) al_->alSourcePause(source);
    }

    void set(int voice, float volume, float pan, float rate) override {
        auto it = voices_.find(voice);
        if (it != voices_.end() && it->second.source) settings(it->second, volume, pan, rate);
    }

    void pause(int voice, bool paused) override {
        auto it = voices_.find(voice);
        if (it == voices_.end() || !it->second.source) return;
        ALuint s = it->second.source;
        // Only a paused source is resumed: alSourcePlay would start one that is playing or has
        // ended again from the beginning.
        if (paused) al_->alSourcePause(s);
        else if (state(s) == AL_PAUSED) al_->alSourcePlay(s);
    }

    // An unknown voice is ignored, which play() relies on. The source is stopped before its buffer
    // is detached, as OpenAL rejects that change while playing; once detached, the buffer can be
    // deleted.
    void stop(int voice) override {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return;
        if (it->second.source) {
            al_->alSourceStop(it->second.source);
            al_->alSourcei(it->second.source, AL_BUFFER, 0);
            free_.push_back(it->second.source);
        }
        voices_.erase(it);
    }

    // Not a pure query: finding an ended sound erases the voice, so a caller must not hold an
    // iterator into voices_ across it. A paused voice counts as busy.
    bool busy(int voice) override {
        auto it = voices_.find(voice);
        if (it == voices_.end() || !it->second.source) return false;
        ALint st = state(it->second.source);
        if (st == AL_PLAYING || st == AL_PAUSED) return true;
        stop(voice);  // ended: its source goes back to the pool
        return false;
    }

private:
    struct Voice {
        ALuint source = 0;
        std::shared_ptr<const SoundData> sound;
    };
    // The weak pointer lets a sound die while its buffer is cached; bufferOf() notices this and
    // deletes the buffer.
    struct Buffer {
        std::weak_ptr<const SoundData> sound;
        ALuint id = 0;
    };

    ALint state(ALuint source) {
        ALint st = 0;
        al_->alGetSourcei(source, AL_SOURCE_STATE, &st);
        return st;
    }

    void settings(Voice& v, float volume, float pan, float rate) {
        al_->alSourcef(v.source, AL_GAIN, volume);
        al_->alSourcef(v.source, AL_PITCH, rate);  // the buffer carries the sound's own rate
        // Places the source on a half circle of radius 1 in front of the listener: pan 0 gives z
        // -1, pan 0.6 gives z -0.8 and pan 1 gives z 0. The fmax keeps a pan beyond 1 from taking
        // the root of a negative number.
        float z = -std::sqrt(std::fmax(0.0f, 1.0f - pan * pan));
        al_->alSource3f(v.source, AL_POSITION, pan, 0, z);
    }

    // Tries the pool first, then voices that have ended, and only then asks OpenAL for a new
    // source. Gives 0 when OpenAL has none left.
    ALuint takeSource() {
        if (free_.empty()) {
            // Take back the sources of voices whose sounds have ended.
            std::vector<int> ended;
            // Gathered first and stopped afterwards, because stop() erases from voices_ and would
            // invalidate the loop's iterator.
            for (auto& v : voices_) {
                ALint st = state(v.second.source);
                if (st != AL_PLAYING && st != AL_PAUSED) ended.push_back(v.first);
            }
            for (int e : ended) stop(e);
        }
        if (!free_.empty()) {
            ALuint s = free_.back();
            free_.pop_back();
            return s;
        }
        // Clears any error left by earlier calls, so the check below speaks for alGenSources
        // alone.
        al_->alGetError();
        ALuint s = 0;
        al_->alGenSources(1, &s);
        return al_->alGetError() == AL_NO_ERROR ? s : 0;
    }

    // One mono buffer per sound, made at its first play.
    ALuint bufferOf(const std::shared_ptr<const SoundData>& sound) {
        // Dead sounds are swept out before the lookup: the map is keyed by address, and a new
        // sound placed where a dead one was would otherwise get the old buffer.
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            if (it->second.sound.expired()) {
                al_->alDeleteBuffers(1, &it->second.id);
                it = buffers_.erase(it);
            } else {
                ++it;
            }
        }
        auto it = buffers_.find(sound.get());
        if (it != buffers_.end()) return it->second.id;
        // Left and right alternate in pcm, so frame i sits at 2i and 2i + 1. The sum is made in
        // int and cannot overflow: 32767 + 32767 halves to 32767, and 1000 with -400 gives 300.
        std::vector<int16_t> mono(static_cast<size_t>(sound->frames));
        for (size_t i = 0; i < mono.size(); ++i)
            mono[i] = static_cast<int16_t>((sound->pcm[2 * i] + sound->pcm[2 * i + 1]) / 2);
        al_->alGetError();
        ALuint id = 0;
        al_->alGenBuffers(1, &id);
        if (al_->alGetError() != AL_NO_ERROR) return 0;
        // The size is in bytes, two per frame. OpenAL copies the samples, so the vector may go
        // when the method returns.
        al_->alBufferData(id, AL_FORMAT_MONO16, mono.data(), static_cast<ALsizei>(mono.size() * 2),
                          static_cast<ALsizei>(sound->rate));
        buffers_[sound.get()] = Buffer{sound, id};
        return id;
    }

    std::string name_;
    AL* al_ = nullptr;
    ALCdevice* dev_ = nullptr;
    ALCcontext* ctx_ = nullptr;
    std::map<int, Voice> voices_;
    std::vector<ALuint> free_;
    std::map<const SoundData*, Buffer> buffers_;
};

}  // namespace

// Loading here lets a missing or incomplete library show up as null at once; the named device is
// not tried until open().
std::unique_ptr<AudioDevice> backend_new_openal(const std::string& device) {
    if (!loadAL()) return nullptr;
    return std::make_unique<OpenALDevice>(device);
}

bool backend_openal_devices(std::vector<std::string>& out) {
    out.clear();
    AL* al = loadAL();
    if (!al) return false;
    // The wider extension is preferred, and its answer also picks which list is read below. With
    // neither extension the result is false and out stays empty.
    bool all = al->alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT");
    if (!all && !al->alcIsExtensionPresent(nullptr, "ALC_ENUMERATION_EXT")) return false;
    const char* list = al->alcGetString(nullptr, all ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER);
    // A list of zero-ended names, ended by an empty name.
    for (const char* p = list; p && *p; p += std::strlen(p) + 1) out.emplace_back(p);
    return true;
}

}  // namespace plat
