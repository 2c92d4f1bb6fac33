/*
 * Turns voice descriptions into samples and samples into a WAV file. mix hands each layer to
 * renderVoice, directly or through renderNotes, which makes one voice per note, and all of them
 * add into the same buffer, so voices may overlap and their sum may pass 1. writeWav then scales
 * that sum to its level.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "envelope.h"
#include "filter.h"
#include "rng.h"

float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

float voiceLength(const Voice& v) { return v.attack + v.sustain + v.decay; }

void renderVoice(std::vector<float>& buf, const Voice& v, float t0) {
  const float dt = 1.0f / kRate;
  int n = int(voiceLength(v) * kRate) + 1;
  size_t start = size_t(t0 * kRate);
  if (buf.size() < start + n) buf.resize(start + n, 0.0f);
  Rng rng(v.seed);
  double phase = 0;
  float noiseVal = rng.range(-1, 1);
  int lastSub = 0;
  OnePole<float> lp;
  LeakyHighPass hp;
  float lpf = v.lowpass, duty = v.duty;
  for (int i = 0; i < n; i++) {
    float t = i * dt;
    float env = punchEnvelope(t, v.attack, v.sustain, v.punch, v.decay);
    if (env <= 0) continue;
    // Pitch: slide (with acceleration), arpeggio jump, vibrato.
    float semis = v.slide * t + 0.5f * v.slideAccel * t * t;
    if (v.arpTime > 0 && t >= v.arpTime) semis += v.arpSemis;
    if (v.vibDepth > 0) semis += v.vibDepth * std::sin(6.2831853f * v.vibRate * t);
    float f = v.freq * std::pow(2.0f, semis / 12.0f);
    if (f < v.minFreq) break;
    // Summing f * dt, rather than taking f * t, keeps the wave continuous while slide, vibrato or
    // arpeggio changes the pitch.
    phase += f * dt;
    double ph = phase - std::floor(phase);
    duty += v.dutySweep * dt;
    float d = duty < 0.05f ? 0.05f : (duty > 0.95f ? 0.95f : duty);
    float s = 0;
    switch (v.wave) {
      case Square: s = ph < d ? 1.0f : -1.0f; break;
      case Saw: s = float(1 - 2 * ph); break;
      case Sine: s = std::sin(6.2831853f * float(ph)); break;
      case Triangle: s = float(ph < 0.5 ? 4 * ph - 1 : 3 - 4 * ph); break;
      case Noise: {
        int sub = int(phase * 16);  // a new random value 16 times a period
        if (sub != lastSub) {
          lastSub = sub;
          noiseVal = rng.range(-1, 1);
        }
        s = noiseVal;
        break;
      }
    }
    // Filters.
    lpf += v.lowpassSweep * dt;
    // Only the copy is clamped, so lpf sweeps on past the limits: from 0.6 at -4 per second it
    // reaches the 0.01 floor after about 0.15 s.
    float a = lpf < 0.01f ? 0.01f : (lpf > 1 ? 1 : lpf);
    s = lp.low(s, a);
    if (v.highpass > 0) s = hp.step(s, v.highpass);
    buf[start + i] += s * env * v.vol;
  }
}

void renderNotes(std::vector<float>& buf, const std::vector<Note>& notes, const Voice& shape,
                 float transpose) {
  unsigned k = 0;
  for (const Note& n : notes) {
    Voice v = shape;
    v.freq = midiHz(n.note + transpose);
    // The length covers the sustain alone; attack and decay come on top, so a 0.1 s note with
    // attack 0.004 and decay 0.25 lasts 0.354 s and can run into the next.
    v.sustain = n.len;
    v.seed = shape.seed + 7 * k++;
    renderVoice(buf, v, n.t);
  }
}

std::vector<float> mix(const std::vector<Layer>& layers) {
  std::vector<float> buf;
  for (const Layer& l : layers) {
    if (l.notes.empty()) renderVoice(buf, l.v, l.t);
    else renderNotes(buf, l.notes, l.v, l.transpose);
  }
  return buf;
}

bool writeWav(const std::string& path, std::vector<float> buf, float level) {
  // Trim trailing silence, normalise, fade the end.
  while (buf.size() > 1 && std::fabs(buf.back()) < 1e-5f) buf.pop_back();
  float g = peakGain(buf, level);
  size_t fade = std::min<size_t>(buf.size(), kRate / 200);
  std::vector<int16_t> pcm(buf.size());
  for (size_t i = 0; i < buf.size(); i++) {
    float s = buf[i] * g;
    size_t left = buf.size() - i;
    // left falls to 1 at the last sample, so a fade of 220 samples ends at 1/220 of the level.
    if (left < fade) s *= float(left) / fade;
    long v = std::lround(s * 32767.0f);
    pcm[i] = int16_t(std::clamp(v, -32768L, 32767L));
  }
  return writeWav16(path, pcm);
}
