#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "noise.h"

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
  float lp = 0, hpPrev = 0, hpOut = 0, lpf = v.lowpass, duty = v.duty;
  for (int i = 0; i < n; i++) {
    float t = i * dt;
    // Envelope: attack ramp, sustain with punch, linear decay.
    float env;
    if (t < v.attack) env = t / v.attack;
    else if (t < v.attack + v.sustain) env = 1 + v.punch * (1 - (t - v.attack) / v.sustain);
    else env = 1 - (t - v.attack - v.sustain) / v.decay;
    if (env <= 0) continue;
    // Pitch: slide (with acceleration), arpeggio jump, vibrato.
    float semis = v.slide * t + 0.5f * v.slideAccel * t * t;
    if (v.arpTime > 0 && t >= v.arpTime) semis += v.arpSemis;
    if (v.vibDepth > 0) semis += v.vibDepth * std::sin(6.2831853f * v.vibRate * t);
    float f = v.freq * std::pow(2.0f, semis / 12.0f);
    if (f < v.minFreq) break;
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
    float a = lpf < 0.01f ? 0.01f : (lpf > 1 ? 1 : lpf);
    lp += (s - lp) * a;
    s = lp;
    if (v.highpass > 0) {
      hpOut = (1 - v.highpass) * (hpOut + s - hpPrev);
      hpPrev = s;
      s = hpOut;
    }
    buf[start + i] += s * env * v.vol;
  }
}

void renderNotes(std::vector<float>& buf, const std::vector<Note>& notes, const Voice& shape,
                 float transpose) {
  unsigned k = 0;
  for (const Note& n : notes) {
    Voice v = shape;
    v.freq = midiHz(n.note + transpose);
    v.sustain = n.len;
    v.seed = shape.seed + 7 * k++;
    renderVoice(buf, v, n.t);
  }
}

static void put16(FILE* f, uint16_t v) {
  unsigned char b[2] = {(unsigned char)(v & 255), (unsigned char)(v >> 8)};
  std::fwrite(b, 1, 2, f);
}
static void put32(FILE* f, uint32_t v) {
  unsigned char b[4] = {(unsigned char)(v & 255), (unsigned char)((v >> 8) & 255),
                        (unsigned char)((v >> 16) & 255), (unsigned char)(v >> 24)};
  std::fwrite(b, 1, 4, f);
}

bool writeWav(const std::string& path, std::vector<float> buf, float level) {
  // Trim trailing silence, normalise, fade the end.
  while (buf.size() > 1 && std::fabs(buf.back()) < 1e-5f) buf.pop_back();
  float peak = 0;
  for (float s : buf) peak = std::fmax(peak, std::fabs(s));
  float g = peak > 0 ? level / peak : 0;
  size_t fade = std::min<size_t>(buf.size(), kRate / 200);
  for (size_t i = 0; i < buf.size(); i++) {
    float s = buf[i] * g;
    size_t left = buf.size() - i;
    if (left < fade) s *= float(left) / fade;
    buf[i] = s;
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  uint32_t bytes = uint32_t(buf.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  put32(f, 36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, 1);  // mono
  put32(f, kRate);
  put32(f, kRate * 2);
  put16(f, 2);
  put16(f, 16);
  std::fwrite("data", 1, 4, f);
  put32(f, bytes);
  for (float s : buf) {
    long v = std::lround(s * 32767.0f);
    if (v > 32767) v = 32767;
    if (v < -32768) v = -32768;
    put16(f, uint16_t(int16_t(v)));
  }
  return std::fclose(f) == 0;
}
