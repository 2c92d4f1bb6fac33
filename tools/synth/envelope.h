// Amplitude envelopes; t in seconds from the start of the sound.
#pragma once
#include <algorithm>
#include <cmath>

// Linear attack ramp, sustain that starts punch above full level and falls
// back to it, then a linear decay (below 0 once the sound is over).
inline float punchEnvelope(float t, float attack, float sustain, float punch, float decay) {
  if (t < attack) return t / attack;
  if (t < attack + sustain) return 1 + punch * (1 - (t - attack) / sustain);
  return 1 - (t - attack - sustain) / decay;
}

// Linear attack ramp times an exponential decay with time constant decay.
inline double expEnvelope(double t, double attack, double decay) {
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  return a * std::exp(-t / decay);
}
