// Audio drivers by name, sounds and the channel table. The drivers are
// registered at the first audio call, each new one in front of the list:
// "Null", then the software mixer as "FreeAudio CoreAudio" and "FreeAudio",
// then "OpenAL" when the OpenAL library loads.
//
// Channels and voices are apart: a channel is a handle with its settings,
// handed out in rising order and never reused, so a stale handle can reach
// no other channel; a voice is one of the device's players, held only while
// the channel's sound is cued, paused or playing. A sound that has ended
// frees its voice by itself, and the records of ended channels are dropped
// when there are many (callers such as the music allocate a channel per
// note and never free them). A dropped channel comes back at its next cue.
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "platform/backend.h"
#include "platform/core_state.h"
#include "platform/platform.h"

namespace plat {
namespace {

constexpr int kVoices = kAudioVoices;
constexpr size_t kKeepChannels = 4096; // ended channels kept before dropping some
constexpr int kMaxDriverNames = 100;

enum class Kind { Null, Mixer, OpenAL };

struct Driver {
    std::string name;
    Kind kind;
    std::string device;  // OpenAL device name; "" the default device
};

// Plays nothing and always starts.
class NullDevice final : public AudioDevice {
public:
    bool open() override { return true; }
    void close() override {}
    void play(int, std::shared_ptr<const SoundData>, bool, float, float, float) override {}
    void set(int, float, float, float) override {}
    void pause(int, bool) override {}
    void stop(int) override {}
    bool busy(int) override { return false; }
};

struct Channel {
    int voice = -1;  // -1 while it holds no voice
    int sound = 0;   // the sound cued last, 0 none
    bool paused = false;
    float volume = 1, pan = 0, rate = 1;
};

struct AudioState {
    bool registered = false;
    std::vector<Driver> drivers;  // front = registered last
    std::unique_ptr<AudioDevice> device;
    std::string current;          // name of the running driver, "" none chosen yet
    std::map<int, std::shared_ptr<SoundData>> sounds;
    int nextSound = 1;
    std::unordered_map<int, Channel> channels;
    int lastChannel = 0;                                 // handles are 1..lastChannel
    std::vector<int> voiceOwner = std::vector<int>(kVoices, 0);  // channel handle, 0 free
};

AudioState& st() {
    static AudioState s;
    return s;
}

std::string& libraryName() {
    static std::string name = "libopenal.so.1";
    return name;
}

bool sameName(const std::string& a, const std::string& b) { return Upper(a) == Upper(b); }

const Driver* findDriver(const std::string& name) {
    for (const Driver& d : st().drivers)
        if (sameName(d.name, name)) return &d;
    return nullptr;
}

void addDriver(const std::string& name, Kind kind, const std::string& device = "") {
    if (findDriver(name)) return;
    st().drivers.insert(st().drivers.begin(), Driver{name, kind, device});
}

void registerDrivers() {
    AudioState& s = st();
    if (s.registered) return;
    s.registered = true;
    s.drivers.clear();
    addDriver("Null", Kind::Null);
    addDriver("FreeAudio CoreAudio", Kind::Mixer);
    addDriver("FreeAudio", Kind::Mixer);
    if (OpenALInstalled()) addDriver("OpenAL", Kind::OpenAL);
}

void record(const char* op, int channel, int sound = 0, float value = 0, const std::string& text = "") {
    headless::AudioCall c;
    c.op = op;
    c.channel = channel;
    c.sound = sound;
    c.value = value;
    c.text = text;
    backend_audio_record(c);
}

// The device in use; at the first use of sound with no driver chosen it is
// "FreeAudio", or "Null" when the mixer cannot start.
AudioDevice& device() {
    AudioState& s = st();
    if (!s.device) SetAudioDriver("FreeAudio");
    if (!s.device) {
        s.device = std::make_unique<NullDevice>();
        s.current = "Null";
    }
    return *s.device;
}

// The channel record of a handle, or null.
Channel* channelOf(int handle) {
    auto it = st().channels.find(handle);
    return it == st().channels.end() ? nullptr : &it->second;
}

void releaseVoice(Channel& c) {
    if (c.voice < 0) return;
    if (st().device) st().device->stop(c.voice);
    st().voiceOwner[static_cast<size_t>(c.voice)] = 0;
    c.voice = -1;
}

// A free voice: an unowned one, else one whose sound has ended.
int takeVoice() {
    AudioState& s = st();
    for (int v = 0; v < kVoices; ++v)
        if (!s.voiceOwner[static_cast<size_t>(v)]) return v;
    // Round the voices from where the last search stopped: the oldest sounds
    // are the likeliest to have ended.
    static int from = 0;
    for (int n = 0; n < kVoices; ++n) {
        int v = (from + n) % kVoices;
        if (s.device && s.device->busy(v)) continue;
        from = (v + 1) % kVoices;
        if (Channel* c = channelOf(s.voiceOwner[static_cast<size_t>(v)])) releaseVoice(*c);
        s.voiceOwner[static_cast<size_t>(v)] = 0;
        return v;
    }
    return -1;
}

// The voice of a channel whose sound has ended goes back.
void settle(Channel& c) {
    if (c.voice >= 0 && !(st().device && st().device->busy(c.voice))) releaseVoice(c);
}

// Drops the records of channels that hold no sound any more.
void dropEnded() {
    auto& chans = st().channels;
    if (chans.size() < kKeepChannels) return;
    for (auto it = chans.begin(); it != chans.end();) {
        settle(it->second);
        if (it->second.voice < 0) it = chans.erase(it);
        else ++it;
    }
}

std::shared_ptr<SoundData> soundOf(int sound) {
    auto it = st().sounds.find(sound);
    return it == st().sounds.end() ? nullptr : it->second;
}

float finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Stops every voice: channels keep their handles, what they played is cut.
void cutAll() {
    AudioState& s = st();
    for (auto& [handle, c] : s.channels) releaseVoice(c);
    if (s.device)
        for (int v = 0; v < kVoices; ++v) s.device->stop(v);
    std::fill(s.voiceOwner.begin(), s.voiceOwner.end(), 0);
}

}  // namespace

const std::string& openal_library() { return libraryName(); }

void set_openal_library(const std::string& soname) {
    libraryName() = soname.empty() ? std::string("libopenal.so.1") : soname;
    audio_clear();
}

int sounds_live() { return (int)st().sounds.size(); }

void audio_clear() {
    AudioState& s = st();
    cutAll();
    if (s.device) s.device->close();
    s = AudioState();
}

}  // namespace plat

using plat::st;

// ---- drivers -------------------------------------------------------------------

std::vector<std::string> AudioDrivers() {
    plat::registerDrivers();
    std::vector<std::string> names;
    for (const auto& d : st().drivers) {
        if (static_cast<int>(names.size()) >= plat::kMaxDriverNames) break;
        names.push_back(d.name);
    }
    return names;
}

int AudioDriverExists(const std::string& name) {
    plat::registerDrivers();
    return plat::findDriver(name) ? 1 : 0;
}

int SetAudioDriver(const std::string& name) {
    plat::registerDrivers();
    const plat::Driver* found = plat::findDriver(name);
    if (!found) return 0;
    plat::Driver d = *found;
    auto& s = st();
    plat::cutAll();
    if (s.device) {
        s.device->close();
        s.device.reset();
    }
    std::unique_ptr<plat::AudioDevice> dev;
    switch (d.kind) {
    case plat::Kind::Null: dev = std::make_unique<plat::NullDevice>(); break;
    case plat::Kind::Mixer: dev = plat::backend_new_mixer(); break;
    case plat::Kind::OpenAL: dev = plat::backend_new_openal(d.device); break;
    }
    if (!dev || !dev->open()) {
        s.device = std::make_unique<plat::NullDevice>();
        s.current = "Null";
        return 0;
    }
    s.device = std::move(dev);
    s.current = d.name;
    return 1;
}

std::string CurrentAudioDriver() { return st().current; }

int OpenALInstalled() {
    void* lib = dlopen(plat::openal_library().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) return 0;
    dlclose(lib);
    return 1;
}

int EnableOpenALAudio() {
    plat::registerDrivers();
    if (!OpenALInstalled()) return 0;
    std::vector<std::string> devices;
    if (!plat::backend_openal_devices(devices)) return 0;
    for (const auto& dev : devices) plat::addDriver("OpenAL " + dev, plat::Kind::OpenAL, dev);
    plat::addDriver("OpenAL Default", plat::Kind::OpenAL, "");
    return 1;
}

// ---- sounds --------------------------------------------------------------------

int LoadSound(const std::string& path, int flags) {
    auto data = std::make_shared<plat::SoundData>();
    if (!plat::backend_load_wav(path, *data) || data->frames <= 0) {
        plat::record("load", 0, 0, 0, path);
        return 0;
    }
    data->loop = (flags & SOUND_LOOP) != 0;
    auto& s = st();
    int handle = s.nextSound++;
    s.sounds[handle] = std::move(data);
    plat::record("load", 0, handle, 0, path);
    return handle;
}

// Channels still holding the sound are cut first.
void FreeSound(int sound) {
    auto& s = st();
    if (!s.sounds.count(sound)) return;
    for (auto& [handle, c] : s.channels)
        if (c.sound == sound) {
            plat::releaseVoice(c);
            c.sound = 0;
        }
    s.sounds.erase(sound);
}

// ---- channels ------------------------------------------------------------------

int AllocChannel() {
    auto& s = st();
    plat::dropEnded();
    if (s.lastChannel == INT32_MAX) return 0;
    int h = ++s.lastChannel;
    s.channels[h] = plat::Channel();
    plat::record("alloc", h);
    return h;
}

// A new cue starts from the channel's defaults: volume 1, pan 0, rate 1.
int CueSound(int sound, int channel) {
    auto data = plat::soundOf(sound);
    if (!data) return 0;
    auto& s = st();
    if (channel == 0) channel = AllocChannel();
    if (channel <= 0 || channel > s.lastChannel) return 0;
    plat::Channel& c = s.channels[channel];  // a dropped record comes back
    plat::releaseVoice(c);
    c = plat::Channel();
    plat::AudioDevice& dev = plat::device();
    c.voice = plat::takeVoice();
    if (c.voice < 0) return 0;
    s.voiceOwner[static_cast<size_t>(c.voice)] = channel;
    c.sound = sound;
    c.paused = true;
    dev.play(c.voice, data, true, c.volume, c.pan, c.rate);
    plat::record("cue", channel, sound);
    return channel;
}

int PlaySound(int sound, int channel) {
    channel = CueSound(sound, channel);
    if (channel) ResumeChannel(channel);
    return channel;
}

namespace {

// Pauses or resumes a channel's voice; a voice already so is left alone.
void setChannelPaused(int channel, const char* op, bool paused) {
    plat::Channel* c = plat::channelOf(channel);
    if (!c) return;
    plat::record(op, channel, c->sound);
    if (c->voice < 0 || c->paused == paused) return;
    c->paused = paused;
    plat::device().pause(c->voice, paused);
}

}  // namespace

void ResumeChannel(int channel) { setChannelPaused(channel, "resume", false); }

void PauseChannel(int channel) { setChannelPaused(channel, "pause", true); }

// Stops the channel and frees it: its handle reaches nothing afterwards.
void StopChannel(int channel) {
    plat::Channel* c = plat::channelOf(channel);
    if (!c) return;
    plat::record("stop", channel, c->sound);
    plat::releaseVoice(*c);
    st().channels.erase(channel);
}

int ChannelPlaying(int channel) {
    plat::Channel* c = plat::channelOf(channel);
    if (!c) return 0;
    plat::settle(*c);
    return c->voice >= 0 && !c->paused ? 1 : 0;
}

namespace {
void applySettings(const plat::Channel& c) {
    if (c.voice >= 0) plat::device().set(c.voice, c.volume, c.pan, c.rate);
}
}  // namespace

void SetChannelVolume(int channel, float volume) {
    plat::Channel* c = plat::channelOf(channel);
    if (!c) return;
    volume = plat::finite(volume, 0);
    c->volume = volume < 0 ? 0 : (volume > 16 ? 16 : volume);
    plat::record("volume", channel, c->sound, volume);
    applySettings(*c);
}

void SetChannelPan(int channel, float pan) {
    plat::Channel* c = plat::channelOf(channel);
    if (!c) return;
    pan = plat::finite(pan, 0);
    c->pan = pan < -1 ? -1 : (pan > 1 ? 1 : pan);
    plat::record("pan", channel, c->sound, pan);
    applySettings(*c);
}

// Rates from 1/64 to 64; 0 (or less) holds the sound at its place.
void SetChannelRate(int channel, float rate) {
    plat::Channel* c = plat::channelOf(channel);
    if (!c) return;
    rate = plat::finite(rate, 1);
    c->rate = rate <= 0 ? 0 : (rate < 1.0f / 64 ? 1.0f / 64 : (rate > 64 ? 64 : rate));
    plat::record("rate", channel, c->sound, rate);
    applySettings(*c);
}
