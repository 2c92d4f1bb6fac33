// A small effect synthesizer in the manner of the classic arcade effect
// makers: one oscillator per voice with an envelope, pitch slide, vibrato,
// arpeggio and filters; voices are mixed into a buffer and written as WAV.
#pragma once
#include <string>
#include <vector>

#include "wav.h"

enum Wave { Square, Saw, Sine, Noise, Triangle };

struct Voice {
  Wave wave = Square;
  float freq = 440;       // Hz at the start
  float slide = 0;        // pitch change in semitones per second
  float slideAccel = 0;   // change of the slide per second
  float vibDepth = 0;     // semitones
  float vibRate = 0;      // Hz
  float duty = 0.5f;      // square duty cycle
  float dutySweep = 0;    // per second
  float attack = 0.005f;  // seconds
  float sustain = 0.05f;
  float punch = 0;        // extra level at the start of the sustain
  float decay = 0.1f;
  float vol = 0.5f;
  float arpTime = 0;      // seconds until the pitch jumps
  float arpSemis = 0;     // size of the jump
  float lowpass = 1;      // one-pole low-pass factor 0..1 (1 = open)
  float lowpassSweep = 0; // per second
  float highpass = 0;     // one-pole high-pass factor 0..1 (0 = open)
  float minFreq = 20;     // the voice ends when the slide falls below
  unsigned seed = 1;      // noise seed
};

float voiceLength(const Voice& v);
// Mixes the voice into buf starting at time t (seconds); grows buf as needed.
void renderVoice(std::vector<float>& buf, const Voice& v, float t);

float midiHz(float note);

// A note of a jingle: start time, MIDI note, length in seconds, voice shape.
struct Note {
  float t, note, len;
};
void renderNotes(std::vector<float>& buf, const std::vector<Note>& notes, const Voice& shape,
                 float transpose = 0);

// One part of a sound: the voice v started at time t, or, when notes are
// given, v as the shape of those notes (transposed by transpose semitones).
struct Layer {
  Voice v;
  float t = 0;
  std::vector<Note> notes = {};
  float transpose = 0;
};
// Mixes the layers into a new buffer, in their order.
std::vector<float> mix(const std::vector<Layer>& layers);

// Scales the peak to level, fades the last few milliseconds and writes a
// 44100 Hz 16-bit mono PCM WAV.
bool writeWav(const std::string& path, std::vector<float> buf, float level = 0.8f);
