// Writes the music generator's instrument samples and a demo song into a
// music folder: two drum kits of eight hits ("d1-1.wav".."d2-8.wav") and
// two variants each of bass, lead and accompaniment, every pitched sample
// recorded at the pitch of the note "q" (C). Deterministic: the same build
// writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "envelope.h"
#include "filter.h"
#include "rng.h"
#include "wav.h"

#include <unistd.h>

#include "platform/writes.h"

namespace {

// Reproducible white noise, -1..1; every sample that uses noise starts it
// from the same state.
Rng Noise() { return Rng::fromState(0x9E3779B9u); }

// Clips to -1..1 and writes with a little headroom below full scale.
bool WriteWav(const std::string& path, const std::vector<double>& x) {
    std::vector<int16_t> pcm(x.size());
    // The clamp comes before the conversion, so no value can overflow int16_t: 1.3 is cut to 1.0
    // and stored as 32000, short of the limit of 32767.
    for (size_t i = 0; i < x.size(); ++i) pcm[i] = int16_t(std::lround(std::clamp(x[i], -1.0, 1.0) * 32000));
    return writeWav16(path, pcm);
}

// A length that is not a whole number of samples is rounded down. The generators loop to x.size(),
// so this call alone fixes how long a sample lasts.
std::vector<double> Buffer(double seconds) { return std::vector<double>(size_t(seconds * kRate), 0.0); }

// Exponential decay envelope with a short attack, at sample i.
double Env(size_t i, double attack, double decay) { return expEnvelope(double(i) / kRate, attack, decay); }

// Scales the whole buffer by one gain, in place. Each generator calls it last, because mixing,
// filtering and the envelope all change the level.
void Normalize(std::vector<double>& x, double peak) {
    double g = peakGain(x, peak);
    for (double& v : x) v *= g;
}

// One-pole low-pass, for softening noise and saw waves.
void LowPass(std::vector<double>& x, double cutoff) {
    // A new filter for each call, so no state carries over from one buffer or pass to the next.
    OnePole<double> f;
    double a = onePoleCoef(cutoff);
    for (double& v : x) v = f.low(v, a);
}

void HighPass(std::vector<double>& x, double cutoff) {
    OnePole<double> f;
    double a = onePoleCoef(cutoff);
    for (double& v : x) v = f.high(v, a);
}

// A sine whose pitch drops from f0 towards f1 while it fades. With Kick(150, 48, ...) it starts at
// 150 Hz and is near 53 Hz after 0.1 s, as exp(-3) leaves 5% of the 102 Hz gap.
std::vector<double> Kick(double f0, double f1, double len) {
    auto x = Buffer(len);
    double ph = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        double t = double(i) / kRate;
        double f = f1 + (f0 - f1) * std::exp(-t * 30);
        // The phase is summed sample by sample because f changes; sin(2 * pi * f * t) with a
        // moving f would give the wrong pitch.
        ph += 2 * kPi * f / kRate;
        x[i] = std::sin(ph) * Env(i, 0.002, len / 3);
    }
    Normalize(x, 0.95);
    return x;
}

// Noise between the cutoffs lo and hi, plus an optional sine. A cutoff of 0 skips its filter, so
// the closed hat (7000, 0) is only high-passed. The sine is added after the filters, which
// therefore never dull it, and shares the noise's envelope.
std::vector<double> NoiseHit(double len, double decay, double lo, double hi, double tone, double toneHz) {
    auto x = Buffer(len);
    Rng n = Noise();
    for (size_t i = 0; i < x.size(); ++i) x[i] = n.bipolar();
    if (hi > 0) LowPass(x, hi);
    if (lo > 0) HighPass(x, lo);
    double ph = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        ph += 2 * kPi * toneHz / kRate;
        x[i] = (x[i] + tone * std::sin(ph)) * Env(i, 0.001, decay);
    }
    Normalize(x, 0.8);
    return x;
}

// The pitch starts at one and a half times f and settles on f: Tom(110, ...) begins at 165 Hz and
// is near 117 Hz after 0.1 s.
std::vector<double> Tom(double f, double len) {
    auto x = Buffer(len);
    double ph = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        double t = double(i) / kRate;
        ph += 2 * kPi * f * (1 + 0.5 * std::exp(-t * 20)) / kRate;
        x[i] = std::sin(ph) * Env(i, 0.002, len / 4);
    }
    Normalize(x, 0.85);
    return x;
}

// Two square waves 1.48 apart in frequency, which is no simple ratio and so sounds metallic;
// Bell(560, ...) mixes 560 and 828.8 Hz. Their halved sum is -1, 0 or 1 before the envelope.
std::vector<double> Bell(double f, double len) {  // cowbell / clave
    auto x = Buffer(len);
    for (size_t i = 0; i < x.size(); ++i) {
        double t = double(i) / kRate;
        double sq = std::sin(2 * kPi * f * t) > 0 ? 1 : -1;
        double sq2 = std::sin(2 * kPi * f * 1.48 * t) > 0 ? 1 : -1;
        x[i] = (sq + sq2) * 0.5 * Env(i, 0.001, len / 5);
    }
    LowPass(x, 5000);
    Normalize(x, 0.6);
    return x;
}

constexpr double kQ = 261.6256;  // the pitch of note "q"

// Plays two octaves below kQ, about 65.4 Hz, which is still a C. Variant 1 is a saw wave, any
// other value a pulse that is high for 35% of each cycle.
std::vector<double> Bass(int variant) {
    auto x = Buffer(0.6);
    double f = kQ / 4, ph = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        ph += f / kRate;
        // Here ph counts cycles, not radians, and p is the place within the current one: ph 2.3
        // gives p 0.3, so the saw is at -0.4 and the pulse at 1.
        double p = ph - std::floor(ph);
        double v = variant == 1 ? (2 * p - 1) : (p < 0.35 ? 1.0 : -1.0);
        x[i] = v * Env(i, 0.004, 0.35);
    }
    LowPass(x, variant == 1 ? 900 : 700);
    // A second pass in series makes the highs fall off more steeply than one pole can.
    LowPass(x, 1400);
    Normalize(x, 0.9);
    return x;
}

std::vector<double> Lead(int variant) {
    auto x = Buffer(0.5);
    double ph = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        double t = double(i) / kRate;
        // Vibrato of 5.5 Hz that moves the pitch by at most 0.6%, about 1.6 Hz. Its depth grows
        // from 0 to full over the first 0.25 s, so the note starts in tune.
        double vib = 1 + 0.006 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 4);
        ph += kQ * vib / kRate;
        double p = ph - std::floor(ph);
        double v = variant == 1 ? (p < 0.25 ? 1.0 : -1.0) * 0.6 + std::sin(2 * kPi * p) * 0.4
                                : std::sin(2 * kPi * p) + 0.3 * std::sin(4 * kPi * p) + 0.15 * std::sin(6 * kPi * p);
        x[i] = v * Env(i, 0.01, 0.3);
    }
    LowPass(x, 4000);
    Normalize(x, 0.8);
    return x;
}

std::vector<double> Accompany(int variant) {
    auto x = Buffer(0.8);
    if (variant == 1) {  // soft electric-piano tone
        for (size_t i = 0; i < x.size(); ++i) {
            double t = double(i) / kRate;
            // The modulator runs at the note's own frequency, so the overtones it adds stay
            // harmonic. Its depth falls from 1.2 to about 0.06 after 0.5 s, leaving almost a plain
            // sine.
            double m = std::sin(2 * kPi * kQ * t) * 1.2 * std::exp(-t * 6);
            x[i] = std::sin(2 * kPi * kQ * t + m) * Env(i, 0.005, 0.45);
        }
    } else {  // plucked string (Karplus-Strong)
        // The ring holds one cycle of the wave in whole samples, so the pitch comes out close to
        // kQ, not exactly on it.
        size_t period = size_t(std::lround(kRate / kQ));
        std::vector<double> ring(period);
        Rng n = Noise();
        for (double& v : ring) v = n.bipolar();
        for (size_t i = 0; i < x.size(); ++i) {
            size_t k = i % period;
            double next = ring[(k + 1) % period];
            x[i] = ring[k];
            // Each cell is played first, then replaced by its average with the next one, less
            // 0.4%. Averaging wears down high tones faster than low ones, and this decay stands in
            // for Env.
            ring[k] = 0.996 * 0.5 * (ring[k] + next);
        }
        LowPass(x, 3000);
    }
    Normalize(x, 0.7);
    return x;
}

// Line ends are spelled out as CR LF. Spaces pad the quoted lines to one length per section: 32
// characters for drums, 16 for bass and melody, 8 for accompaniment.
const char* kDemoSong =
    "; Demo song for the music generator: C, A, F and G chords at 120 bpm.\r\n"
    "[DRUMS]\r\n"
    "STRETCH = FALSE\r\n"
    "\"1 3 2 3 1 3 2 3 1 3 2 3 1 3 2 4 \"\r\n"
    "\"1 3 2 3 1 1 2 3 1 3 2 3 1 3 27  \"\r\n"
    "\"1  31  32 3 1 3 1  31  32 3 2 56\"\r\n"
    "[CHORDS]\r\n"
    "\"qnrt\"\r\n"
    "\"qrnt\"\r\n"
    "\"nrqt\"\r\n"
    "[BASS]\r\n"
    "STRETCH = FALSE\r\n"
    "\"q   q t q   i t \"\r\n"
    "\"q q   q q t   i \"\r\n"
    "[MELODY]\r\n"
    "STRETCH = RANDOM\r\n"
    "\"e t i t e w q   \"\r\n"
    "\"i   u t y   t e \"\r\n"
    "\"q e t e i   t   \"\r\n"
    "[ACCOMPANY]\r\n"
    "STRETCH = RANDOM+\r\n"
    "\"q e t e \"\r\n"
    "\"t   e   \"\r\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: musicgen <music folder>\n");
        return 2;
    }
    std::string dir = std::string(argv[1]) + "/";
    bool ok = true;
    // Kit A: acoustic-style kit; kit B: electronic percussion.
    std::vector<std::vector<double>> kitA = {
        Kick(150, 48, 0.45),                           // 1 kick
        NoiseHit(0.25, 0.07, 300, 7000, 0.6, 190),     // 2 snare
        NoiseHit(0.06, 0.015, 7000, 0, 0, 0),          // 3 closed hat
        NoiseHit(0.35, 0.12, 6000, 0, 0, 0),           // 4 open hat
        Tom(110, 0.4),                                 // 5 low tom
        Tom(180, 0.35),                                // 6 high tom
        NoiseHit(0.2, 0.05, 800, 4000, 0, 0),          // 7 clap
        NoiseHit(0.9, 0.35, 4000, 0, 0, 0),            // 8 crash
    };
    // The place in the list decides the file name: kitB[3], the cowbell, becomes d2-4.wav. Both
    // kits need eight entries for the loop below.
    std::vector<std::vector<double>> kitB = {
        Kick(90, 40, 0.5),                             // 1 deep kick
        NoiseHit(0.15, 0.03, 1500, 9000, 0.3, 400),    // 2 rim
        NoiseHit(0.08, 0.02, 3000, 8000, 0, 0),        // 3 shaker
        Bell(560, 0.25),                               // 4 cowbell
        Bell(1800, 0.08),                              // 5 clave
        Tom(240, 0.2),                                 // 6 blip
        NoiseHit(0.12, 0.04, 2000, 6000, 0.5, 900),    // 7 snap
        Tom(60, 0.6),                                  // 8 boom
    };
    // With &= the right side still runs after a failure, so one bad file does not stop the others
    // from being written.
    for (int n = 1; n <= 8; ++n) {
        ok &= WriteWav(dir + "d1-" + std::to_string(n) + ".wav", kitA[n - 1]);
        ok &= WriteWav(dir + "d2-" + std::to_string(n) + ".wav", kitB[n - 1]);
    }
    for (int v = 1; v <= 2; ++v) {
        ok &= WriteWav(dir + "bass" + std::to_string(v) + ".wav", Bass(v));
        ok &= WriteWav(dir + "lead" + std::to_string(v) + ".wav", Lead(v));
        ok &= WriteWav(dir + "accompany" + std::to_string(v) + ".wav", Accompany(v));
    }
    const int song = OpenForWriting(dir + "demo.ini", false);
    // The && keeps WriteAll away from a descriptor that failed to open.
    ok &= song >= 0 && WriteAll(song, kDemoSong, std::strlen(kDemoSong));
    // The result of close counts too, since some write errors are only reported there.
    if (song >= 0) ok &= close(song) == 0;
    if (!ok) {
        std::fprintf(stderr, "musicgen: could not write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
