// The headless backend's audio: a silent mixer whose voices run on the
// manual clock (so sounds end when their time has passed), a log of every
// channel call, and a small RIFF reader for 8- and 16-bit PCM WAV files.
#include <cstdio>
#include <cstring>

#include "platform/backend.h"
#include "platform/headless.h"

namespace {

// Stands in for a sound device by working out from the manual clock how far each voice has played.
// Nothing runs in the background: a voice catches up when set, pause or busy calls advance, and a
// sound that has run out is released at that moment. backend_load_wav supplies the frame count and
// rate this arithmetic needs. The call log is separate from the mixer and is filled only through
// backend_audio_record.
std::vector<headless::AudioCall>& audioLog() {
    static std::vector<headless::AudioCall> log;
    return log;
}

// Every voice counts the frames it has played from the manual clock.
class SilentMixer final : public plat::AudioDevice {
public:
    bool open() override { return true; }
    void close() override { voices_.clear(); }

    void play(int voice, std::shared_ptr<const plat::SoundData> sound, bool paused, float,
              float, float rate) override {
        Voice& v = at(voice);
        // Starting from a blank voice drops the previous sound and its position, so replaying on a
        // busy voice begins at frame 0.
        v = Voice();
        v.sound = std::move(sound);
        v.paused = paused;
        v.rate = rate;
        v.since = plat::backend_millisecs();
    }
    void set(int voice, float, float, float rate) override {
        Voice& v = at(voice);
        // The time up to now has to be counted at the old rate before the new one is stored.
        advance(v);
        v.rate = rate;
    }
    void pause(int voice, bool paused) override {
        Voice& v = at(voice);
        // Catching up before the flag changes counts the time played until a pause. On resuming,
        // the same call only moves the time stamp, so the paused span is not counted.
        advance(v);
        v.paused = paused;
    }
    void stop(int voice) override {
        // A voice beyond the table was never played, so there is nothing to stop and no reason to
        // grow the table.
        if (voice >= 0 && voice < static_cast<int>(voices_.size())) voices_[static_cast<size_t>(voice)] = Voice();
    }
    // Asking is what notices the end of a sound: the voice catches up first and comes back empty
    // if its frames have run out.
    bool busy(int voice) override {
        if (voice < 0 || voice >= static_cast<int>(voices_.size())) return false;
        Voice& v = voices_[static_cast<size_t>(voice)];
        advance(v);
        return v.sound != nullptr;
    }

private:
    struct Voice {
        std::shared_ptr<const plat::SoundData> sound;
        bool paused = false;
        float rate = 1;
        double frames = 0;  // played so far
        int since = 0;      // clock of the last update
    };

    // Grows the table on demand, so the voice number must not be negative. Growing can move the
    // voices, so a reference must not be kept over another call of this.
    Voice& at(int voice) {
        if (voice >= static_cast<int>(voices_.size())) voices_.resize(static_cast<size_t>(voice) + 1);
        return voices_[static_cast<size_t>(voice)];
    }

    static void advance(Voice& v) {
        int now = plat::backend_millisecs();
        if (v.sound && !v.paused) {
            // 500 ms of a 22050 Hz sound at rate 1 add 11025 frames; at rate 2 they add 22050.
            v.frames += (now - v.since) / 1000.0 * v.sound->rate * v.rate;
            if (!v.sound->loop && v.frames >= v.sound->frames) v = Voice();  // ended: voice free
        }
        // Updated for paused and empty voices too, so idle time is never charged to them later.
        v.since = now;
    }

    std::vector<Voice> voices_;
};

// The top byte is widened to unsigned before the shift, because a byte of 128 or more would
// otherwise be shifted into the sign bit of an int.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Appends to out, so the caller passes an empty vector. False means that the file could not be
// opened.
bool readAll(const std::string& path, std::vector<uint8_t>& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return true;
}

}  // namespace

namespace headless {

const std::vector<AudioCall>& AudioLog() { return audioLog(); }
void ClearAudio() { audioLog().clear(); }

}  // namespace headless

namespace plat {

void headless_audio_reset() {
    audio_clear();
    // Emptied last, so nothing recorded during audio_clear is left in the log.
    audioLog().clear();
}

void backend_audio_record(const headless::AudioCall& call) { audioLog().push_back(call); }

std::unique_ptr<AudioDevice> backend_new_mixer() { return std::make_unique<SilentMixer>(); }

std::unique_ptr<AudioDevice> backend_new_openal(const std::string&) {
    return std::make_unique<SilentMixer>();
}

// No device is enumerated headless: only "OpenAL Default" gets registered.
bool backend_openal_devices(std::vector<std::string>& out) {
    out.clear();
    return true;
}

// 8-bit (unsigned) or 16-bit PCM, mono or stereo, any rate; kept at its own
// rate as 16-bit stereo.
bool backend_load_wav(const std::string& path, SoundData& out) {
    std::vector<uint8_t> b;
    // The RIFF header takes 12 bytes, which the comparisons below read without further checks.
    if (!readAll(path, b) || b.size() < 12) return false;
    if (std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return false;
    int channels = 0, bits = 0, rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    // Visits the chunks in file order. Unknown ones are skipped, and the format may come after the
    // data because both are used only after the loop.
    for (size_t pos = 12; pos + 8 <= b.size();) {
        uint32_t size = le32(&b[pos + 4]);
        const uint8_t* body = &b[pos + 8];
        size_t avail = b.size() - pos - 8;
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && size >= 16 && avail >= 16) {
            uint16_t format = le16(body);
            // With this code, the format that counts is in bytes 24 and 25 of the body, hence the
            // need for 26 bytes.
            if (format == 0xFFFE && size >= 26 && avail >= 26) format = le16(body + 24);
            if (format != 1) return false;
            channels = le16(body + 2);
            rate = static_cast<int>(le32(body + 4));
            bits = le16(body + 14);
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            data = body;
            dataSize = size < avail ? size : avail;  // a cut file keeps what is there
        }
        // Chunks are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        pos += 8 + static_cast<size_t>(size) + (size & 1);
        // A size larger than the file means that no chunk can follow.
        if (size > b.size()) break;
    }
    // A file without a format chunk fails here too, as channels is still 0. Until this point out
    // is untouched.
    if (!data || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate < 1000 ||
        rate > 384000)
        return false;
    size_t frameBytes = static_cast<size_t>(channels * bits / 8);
    // An incomplete frame at the end is dropped by the division.
    size_t frames = dataSize / frameBytes;
    out.pcm.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        for (int ch = 0; ch < 2; ++ch) {
            // Mono sends its only channel to both sides.
            int src = ch < channels ? ch : 0;
            const uint8_t* p = data + i * frameBytes + static_cast<size_t>(src * bits / 8);
            // Unsigned 8-bit samples are centred on 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            int16_t v = bits == 8 ? static_cast<int16_t>((p[0] - 128) * 256)
                                  : static_cast<int16_t>(le16(p));
            out.pcm[i * 2 + static_cast<size_t>(ch)] = v;
        }
    }
    // A frame is one left and right pair, so pcm holds twice this many values.
    out.frames = static_cast<int>(frames);
    out.rate = rate;
    return true;
}

}  // namespace plat
