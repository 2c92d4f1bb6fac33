// The numbered sound effects of the week folder and the start-up jingle.
// Effects the game plays: 1 gem (something rose), 2 gem (nothing rose, also
// a caught gem and the title screen's date step), 3 badge pick-up and
// teleport, 4 to 7 the four dig hits, 8 water shot, 9 fireball, 10 shot hits
// an enemy, 11 to 28 badge cards, 30 enemy touch, 31 pulse start, 32 pulse
// peak, 33 exit reached, 34 health gone, 35 Friday beep, 36 game over, 41 to
// 47 day cards (Monday to Sunday).
//
// Every sound is a list of layers (synth.h). Two voice families recur: the
// bell (square or sine, 4 ms attack, punch 0.3, closed filter) and the soft
// tone (triangle or sine, 6 ms attack, punch 0.2, open filter).
#include <cstdio>
#include <string>
#include <utility>

#include "assets.h"
#include "synth.h"

namespace {

using Layers = std::vector<Layer>;

std::string num3(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%03d.wav", n);
  return b;
}

// Notes a step apart, each len long but the last, which lasts lastLen.
std::vector<Note> run(const std::vector<int>& semis, float step, float len, float lastLen) {
  std::vector<Note> n;
  for (int i = 0; i < int(semis.size()); i++) n.push_back({i * step, float(semis[i]), len});
  n.back().len = lastLen;
  return n;
}

// Short fanfare motifs; scale degrees in semitones above the root. A bell
// leads, a soft tone an octave below gives body, and the sparkle adds the
// octave and twelfth after the last note.
Layers jingle(const std::vector<Note>& notes, float root, Wave lead, float duty, bool sparkle) {
  Layers l = {
      {.v = {.wave = lead, .duty = duty, .attack = 0.004f, .punch = 0.3f, .decay = 0.18f, .vol = 0.35f,
             .lowpass = 0.25f},
       .notes = notes,
       .transpose = root},
      {.v = {.wave = Triangle, .attack = 0.006f, .punch = 0.2f, .decay = 0.22f, .vol = 0.3f},
       .notes = notes,
       .transpose = root - 12},
  };
  if (sparkle) {
    const Note& last = notes.back();
    l.push_back({.v = {.wave = Sine, .attack = 0.004f, .punch = 0.3f, .decay = 0.3f, .vol = 0.15f, .lowpass = 0.25f},
                 .notes = {{last.t + 0.02f, last.note + 12, 0.05f}, {last.t + 0.08f, last.note + 19, 0.05f}},
                 .transpose = root});
  }
  return l;
}

// Card jingles: every badge gets its own four- to six-note motif.
Layers badgeCard(int textSlot) {
  static const std::vector<int> motifs[18] = {
      {0, 4, 7, 12},    {0, 2, 4, 7, 9},  {0, 7, 5, 12},      {0, 4, 7, 12},    {0, 3, 7, 10},
      {0, 5, 7, 5, 12}, {0, 2, 7, 9},     {0, 4, 9, 7, 12},   {0, 3, 5, 7, 10}, {0, 7, 4, 11},
      {0, 2, 4, 6, 8, 12}, {0, 5, 9, 12}, {0, 4, 7, 12},      {0, 7, 12, 16},   {0, 4, 5, 9, 12},
      {0, 4, 7, 12},    {0, 3, 6, 9, 12}, {0, 6, 12, 6, 18},
  };
  // The four Cornerstone cards share a shape but climb from different roots.
  static const float roots[18] = {72, 74, 70, 76, 69, 67, 71, 65, 68, 73, 75, 66, 78, 72, 70, 79, 67, 73};
  static const Wave waves[18] = {Square, Saw,    Square, Square, Triangle, Square, Sine,   Square, Saw,
                                 Sine,   Square, Triangle, Square, Sine,   Triangle, Square, Saw, Sine};
  int k = textSlot - 1;
  float step = (k == 10) ? 0.06f : 0.085f;  // Speed is quick
  return jingle(run(motifs[k], step, 0.05f, 0.22f), roots[k], waves[k], 0.3f + 0.05f * (k % 4), true);
}

// Day cards: Monday brisk and low, Sunday slow and dark.
Layers dayCard(int day) {
  static const std::vector<int> motifs[7] = {
      {0, 3, 7, 3, 10}, {0, 2, 4, 7}, {0, 4, 7, 9, 12}, {0, 5, 4, 7}, {0, 7, 0, 7, 12}, {0, 4, 7, 11, 12}, {0, 3, 2},
  };
  static const float roots[7] = {57, 62, 64, 60, 67, 65, 53};
  static const float tempo[7] = {0.09f, 0.11f, 0.1f, 0.12f, 0.075f, 0.1f, 0.16f};
  static const Wave waves[7] = {Saw, Square, Triangle, Square, Square, Sine, Triangle};
  return jingle(run(motifs[day], tempo[day], 0.06f, 0.25f), roots[day] + 12, waves[day], 0.4f, day != 6);
}

// Dig hits: a thud and a crunch, each hit harder; the fourth crumbles.
Layers dig(int hit) {
  Layers l = {
      {.v = {.wave = Sine, .freq = float(150 - hit * 12), .slide = -30, .attack = 0.002f, .sustain = 0.02f,
             .decay = 0.08f, .vol = 0.6f}},
      {.v = {.wave = Noise, .freq = float(900 + hit * 250), .slide = -12, .attack = 0.001f,
             .sustain = 0.015f + hit * 0.01f, .decay = 0.06f + hit * 0.03f, .vol = 0.45f, .lowpass = 0.5f,
             .seed = unsigned(10 + hit)}},
  };
  if (hit == 3) {  // crumbling crumbs
    for (int i = 0; i < 5; i++)
      l.push_back({.v = {.wave = Noise, .freq = float(1400 + 300 * i), .slide = -12, .attack = 0.001f,
                         .sustain = 0.01f, .decay = 0.05f, .vol = 0.25f, .lowpass = 0.5f, .seed = unsigned(40 + i)},
                   .t = 0.06f + i * 0.035f});
  }
  return l;
}

// The effects by number, in the order they are written.
std::vector<std::pair<int, Layers>> effects() {
  std::vector<std::pair<int, Layers>> fx;
  // Gem, power or health rose: a bell that jumps a fifth.
  fx.push_back({1, {{.v = {.wave = Square, .duty = 0.25f, .attack = 0.004f, .punch = 0.3f, .decay = 0.16f,
                           .vol = 0.35f, .arpTime = 0.05f, .arpSemis = 7, .lowpass = 0.25f},
                     .notes = {{0, 84, 0.06f}}}}});
  // Gem otherwise: a rising soft blip.
  fx.push_back({2, {{.v = {.wave = Sine, .freq = midiHz(79), .slide = 30, .attack = 0.006f, .sustain = 0.02f,
                           .punch = 0.2f, .decay = 0.07f, .vol = 0.5f}}}});
  // Badge pick-up: a bell arpeggio and a shimmer.
  fx.push_back({3, {{.v = {.wave = Square, .duty = 0.4f, .attack = 0.004f, .punch = 0.3f, .decay = 0.12f,
                           .vol = 0.35f, .lowpass = 0.25f},
                     .notes = run({72, 76, 79, 84, 88}, 0.045f, 0.03f, 0.03f)},
                    {.v = {.wave = Sine, .freq = midiHz(96), .vibDepth = 0.4f, .vibRate = 12, .attack = 0.006f,
                           .sustain = 0.1f, .punch = 0.2f, .decay = 0.25f, .vol = 0.2f},
                     .t = 0.2f}}});
  for (int h = 0; h < 4; h++) fx.push_back({4 + h, dig(h)});
  // Water shot: a closing hiss and a rising blip.
  fx.push_back({8, {{.v = {.wave = Noise, .freq = 2500, .attack = 0.01f, .sustain = 0.04f, .decay = 0.12f,
                           .vol = 0.35f, .lowpass = 0.6f, .lowpassSweep = -4.0f, .seed = 3}},
                    {.v = {.wave = Sine, .freq = midiHz(74), .slide = 40, .sustain = 0.04f, .decay = 0.06f,
                           .vol = 0.45f},
                     .t = 0.01f}}});
  // Fireball: a falling roar over a low saw.
  fx.push_back({9, {{.v = {.wave = Noise, .freq = 1800, .slide = -24, .attack = 0.005f, .sustain = 0.06f,
                           .punch = 0.5f, .decay = 0.18f, .vol = 0.5f, .lowpass = 0.45f, .seed = 9}},
                    {.v = {.wave = Saw, .freq = 220, .slide = -18, .sustain = 0.05f, .decay = 0.1f, .vol = 0.3f,
                           .lowpass = 0.2f}}}});
  // Shot hits an enemy: a falling zap and a click.
  fx.push_back({10, {{.v = {.wave = Square, .freq = 900, .slide = -60, .duty = 0.35f, .attack = 0.001f,
                            .sustain = 0.03f, .decay = 0.07f, .vol = 0.35f, .lowpass = 0.5f}},
                     {.v = {.wave = Noise, .freq = 3000, .sustain = 0.01f, .decay = 0.05f, .vol = 0.3f,
                            .seed = 21}}}});
  for (int s = 1; s <= 18; s++) fx.push_back({10 + s, badgeCard(s)});
  // Enemy touch: a warbling growl and a rough burst.
  fx.push_back({30, {{.v = {.wave = Saw, .freq = 330, .slide = -30, .vibDepth = 1.0f, .vibRate = 30,
                            .attack = 0.002f, .sustain = 0.08f, .decay = 0.18f, .vol = 0.5f, .lowpass = 0.35f}},
                     {.v = {.wave = Noise, .freq = 1200, .slide = -10, .sustain = 0.04f, .decay = 0.15f,
                            .vol = 0.4f, .lowpass = 0.4f, .seed = 30}}}});
  // Pulse start: a long rising hum, sine with a triangle fifth.
  fx.push_back({31, {{.v = {.wave = Sine, .freq = 160, .slide = 28, .vibDepth = 0.5f, .vibRate = 9,
                            .attack = 0.05f, .sustain = 0.8f, .decay = 0.2f, .vol = 0.5f}},
                     {.v = {.wave = Triangle, .freq = 240, .slide = 28, .vibDepth = 0.5f, .vibRate = 9,
                            .attack = 0.05f, .sustain = 0.8f, .decay = 0.2f, .vol = 0.25f}}}});
  // Pulse peak: a boom, a hiss and three chimes.
  fx.push_back({32, {{.v = {.wave = Sine, .freq = 110, .slide = -20, .attack = 0.003f, .sustain = 0.05f,
                            .punch = 0.6f, .decay = 0.35f, .vol = 0.7f}},
                     {.v = {.wave = Noise, .freq = 4000, .attack = 0.01f, .sustain = 0.05f, .decay = 0.3f,
                            .vol = 0.25f, .lowpass = 0.25f, .seed = 32}},
                     {.v = {.wave = Sine, .attack = 0.004f, .punch = 0.3f, .decay = 0.18f, .vol = 0.2f,
                            .lowpass = 0.25f},
                      .notes = {{0.02f, 84, 0.05f}, {0.06f, 91, 0.05f}, {0.1f, 96, 0.1f}}}}});
  // Exit reached: a fanfare ending on a held major chord.
  Layers exit = jingle({{0, 0, 0.07f}, {0.1f, 4, 0.07f}, {0.2f, 7, 0.07f}, {0.3f, 12, 0.12f}, {0.48f, 7, 0.06f},
                        {0.58f, 12, 0.4f}},
                       72, Square, 0.5f, true);
  exit.push_back({.v = {.wave = Triangle, .attack = 0.006f, .punch = 0.2f, .decay = 0.22f, .vol = 0.25f},
                  .notes = {{0.58f, 76, 0.4f}, {0.58f, 79, 0.4f}}});
  fx.push_back({33, exit});
  // Health gone: a wobbling falling minor line.
  fx.push_back({34, {{.v = {.wave = Saw, .vibDepth = 0.3f, .vibRate = 6, .attack = 0.004f, .punch = 0.3f,
                            .decay = 0.25f, .vol = 0.4f, .lowpass = 0.25f},
                      .notes = {{0, 67, 0.1f}, {0.16f, 63, 0.1f}, {0.32f, 60, 0.1f}, {0.48f, 55, 0.3f}}}}});
  // Friday beep: one short square bell.
  fx.push_back({35, {{.v = {.wave = Square, .freq = 880, .attack = 0.002f, .sustain = 0.07f, .punch = 0.3f,
                            .decay = 0.04f, .vol = 0.35f, .lowpass = 0.3f}}}});
  // Game over: four falling semitones over a low octave.
  fx.push_back({36, {{.v = {.wave = Square, .duty = 0.3f, .attack = 0.006f, .punch = 0.2f, .decay = 0.3f,
                            .vol = 0.4f, .lowpass = 0.2f},
                      .notes = {{0, 60, 0.18f}, {0.25f, 59, 0.18f}, {0.5f, 58, 0.18f}, {0.75f, 57, 0.6f}}},
                     {.v = {.wave = Triangle, .attack = 0.006f, .punch = 0.2f, .decay = 0.5f, .vol = 0.4f},
                      .notes = {{0, 45, 0.3f}, {0.75f, 33, 0.6f}}}}});
  for (int d = 0; d < 7; d++) fx.push_back({41 + d, dayCard(d)});
  return fx;
}

// The start-up jingle: a rising arpeggio onto a soft C major pad.
Layers startupJingle() {
  Layers l = jingle({{0, 0, 0.06f}, {0.09f, 7, 0.06f}, {0.18f, 12, 0.06f}, {0.27f, 16, 0.06f},
                     {0.36f, 19, 0.08f}, {0.5f, 24, 0.5f}},
                    72, Square, 0.35f, true);
  l.push_back({.v = {.wave = Sine, .attack = 0.08f, .punch = 0.2f, .decay = 0.6f, .vol = 0.25f},
               .notes = {{0.5f, 60, 0.5f}, {0.5f, 64, 0.5f}, {0.5f, 67, 0.5f}}});
  return l;
}

}  // namespace

std::vector<int> makeSounds(const std::string& weekDir, const std::string& commonDir) {
  std::vector<int> written;
  for (const auto& [n, layers] : effects()) {
    // The sounds heard many times a minute (gems, digging, shots, the
    // Friday beep) sit lower than the rarer cards and events.
    bool frequent = n <= 2 || (n >= 4 && n <= 10) || n == 35;
    if (!writeWav(weekDir + "/" + num3(n), mix(layers), frequent ? 0.6f : 0.8f)) return {};
    written.push_back(n);
  }
  if (!writeWav(commonDir + "/badgeget.wav", mix(startupJingle()), 0.7f)) return {};
  return written;
}
