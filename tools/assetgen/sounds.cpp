// The numbered sound effects of the week folder and the start-up jingle.
// Effects the game plays: 1 gem (something rose), 2 gem (nothing rose, also
// a caught gem and the title screen's date step), 3 badge pick-up and
// teleport, 4 to 7 the four dig hits, 8 water shot, 9 fireball, 10 shot hits
// an enemy, 11 to 28 badge cards, 30 enemy touch, 31 pulse start, 32 pulse
// peak, 33 exit reached, 34 health gone, 35 Friday beep, 36 game over, 41 to
// 47 day cards (Monday to Sunday).
#include <cstdio>
#include <string>

#include "assets.h"
#include "synth.h"

namespace {

using Buf = std::vector<float>;

std::string num3(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%03d.wav", n);
  return b;
}

Voice bell() {
  Voice v;
  v.wave = Square;
  v.duty = 0.25f;
  v.attack = 0.004f;
  v.decay = 0.18f;
  v.punch = 0.3f;
  v.lowpass = 0.25f;
  v.vol = 0.35f;
  return v;
}

Voice soft() {
  Voice v;
  v.wave = Triangle;
  v.attack = 0.006f;
  v.decay = 0.22f;
  v.punch = 0.2f;
  v.vol = 0.5f;
  return v;
}

// Short fanfare motifs; scale degrees in semitones above the root.
Buf jingle(const std::vector<Note>& notes, float root, Wave lead, float duty, bool sparkle) {
  Buf b;
  Voice v = bell();
  v.wave = lead;
  v.duty = duty;
  renderNotes(b, notes, v, root);
  // A soft octave below for body.
  Voice pad = soft();
  pad.vol = 0.3f;
  renderNotes(b, notes, pad, root - 12);
  if (sparkle) {
    Voice sp = bell();
    sp.wave = Sine;
    sp.vol = 0.15f;
    sp.decay = 0.3f;
    const Note& last = notes.back();
    renderNotes(b, {{last.t + 0.02f, last.note + 12, 0.05f}, {last.t + 0.08f, last.note + 19, 0.05f}}, sp, root);
  }
  return b;
}

// Card jingles: every badge gets its own four- to six-note motif.
Buf badgeCard(int textSlot) {
  static const int motifs[18][6] = {
      {0, 4, 7, 12, -1, -1}, {0, 2, 4, 7, 9, -1},   {0, 7, 5, 12, -1, -1}, {0, 4, 7, 12, -1, -1},
      {0, 3, 7, 10, -1, -1}, {0, 5, 7, 5, 12, -1},  {0, 2, 7, 9, -1, -1},  {0, 4, 9, 7, 12, -1},
      {0, 3, 5, 7, 10, -1},  {0, 7, 4, 11, -1, -1}, {0, 2, 4, 6, 8, 12},   {0, 5, 9, 12, -1, -1},
      {0, 4, 7, 12, -1, -1}, {0, 7, 12, 16, -1, -1}, {0, 4, 5, 9, 12, -1}, {0, 4, 7, 12, -1, -1},
      {0, 3, 6, 9, 12, -1},  {0, 6, 12, 6, 18, -1},
  };
  // The four Cornerstone cards share a shape but climb from different roots.
  static const float roots[18] = {72, 74, 70, 76, 69, 67, 71, 65, 68, 73, 75, 66, 78, 72, 70, 79, 67, 73};
  static const Wave waves[18] = {Square, Saw,    Square, Square, Triangle, Square, Sine,   Square, Saw,
                                 Sine,   Square, Triangle, Square, Sine,   Triangle, Square, Saw, Sine};
  int k = textSlot - 1;
  std::vector<Note> n;
  float step = (k == 10) ? 0.06f : 0.085f;  // Speed is quick
  for (int i = 0; i < 6 && motifs[k][i] >= 0; i++) n.push_back({i * step, float(motifs[k][i]), 0.05f});
  n.back().len = 0.22f;
  return jingle(n, roots[k], waves[k], 0.3f + 0.05f * (k % 4), true);
}

// Day cards: Monday brisk and low, Sunday slow and dark.
Buf dayCard(int day) {
  static const int motifs[7][5] = {
      {0, 3, 7, 3, 10}, {0, 2, 4, 7, -1}, {0, 4, 7, 9, 12}, {0, 5, 4, 7, -1},
      {0, 7, 0, 7, 12}, {0, 4, 7, 11, 12}, {0, 3, 2, -2, 0},
  };
  static const float roots[7] = {57, 62, 64, 60, 67, 65, 53};
  static const float tempo[7] = {0.09f, 0.11f, 0.1f, 0.12f, 0.075f, 0.1f, 0.16f};
  static const Wave waves[7] = {Saw, Square, Triangle, Square, Square, Sine, Triangle};
  std::vector<Note> n;
  for (int i = 0; i < 5 && motifs[day][i] >= 0; i++) n.push_back({i * tempo[day], float(motifs[day][i]), 0.06f});
  n.back().len = 0.25f;
  return jingle(n, roots[day] + 12, waves[day], 0.4f, day != 6);
}

Buf gemUp() {
  Buf b;
  Voice v = bell();
  v.freq = midiHz(84);
  v.arpTime = 0.05f;
  v.arpSemis = 7;
  v.sustain = 0.06f;
  v.decay = 0.16f;
  renderVoice(b, v, 0);
  return b;
}

Buf blip() {
  Buf b;
  Voice v = soft();
  v.wave = Sine;
  v.freq = midiHz(79);
  v.slide = 30;
  v.sustain = 0.02f;
  v.decay = 0.07f;
  renderVoice(b, v, 0);
  return b;
}

Buf badgePickup() {
  Buf b;
  Voice v = bell();
  v.duty = 0.4f;
  v.decay = 0.12f;
  const int notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; i++) {
    v.freq = midiHz(notes[i]);
    v.sustain = 0.03f;
    renderVoice(b, v, i * 0.045f);
  }
  Voice sh = soft();
  sh.wave = Sine;
  sh.freq = midiHz(96);
  sh.vibDepth = 0.4f;
  sh.vibRate = 12;
  sh.sustain = 0.1f;
  sh.decay = 0.25f;
  sh.vol = 0.2f;
  renderVoice(b, sh, 0.2f);
  return b;
}

// Dig hits: a thud and a crunch, each hit harder; the fourth crumbles.
Buf dig(int hit) {
  Buf b;
  Voice thud;
  thud.wave = Sine;
  thud.freq = 150 - hit * 12;
  thud.slide = -30;
  thud.attack = 0.002f;
  thud.sustain = 0.02f;
  thud.decay = 0.08f;
  thud.vol = 0.6f;
  renderVoice(b, thud, 0);
  Voice crunch;
  crunch.wave = Noise;
  crunch.freq = 900 + hit * 250;
  crunch.slide = -12;
  crunch.attack = 0.001f;
  crunch.sustain = 0.015f + hit * 0.01f;
  crunch.decay = 0.06f + hit * 0.03f;
  crunch.lowpass = 0.5f;
  crunch.vol = 0.45f;
  crunch.seed = 10 + hit;
  renderVoice(b, crunch, 0);
  if (hit == 3) {  // crumbling crumbs
    for (int i = 0; i < 5; i++) {
      Voice c = crunch;
      c.freq = 1400 + 300 * i;
      c.sustain = 0.01f;
      c.decay = 0.05f;
      c.vol = 0.25f;
      c.seed = 40 + i;
      renderVoice(b, c, 0.06f + i * 0.035f);
    }
  }
  return b;
}

Buf waterThrow() {
  Buf b;
  Voice w;
  w.wave = Noise;
  w.freq = 2500;
  w.attack = 0.01f;
  w.sustain = 0.04f;
  w.decay = 0.12f;
  w.lowpass = 0.6f;
  w.lowpassSweep = -4.0f;
  w.vol = 0.35f;
  w.seed = 3;
  renderVoice(b, w, 0);
  Voice bl;
  bl.wave = Sine;
  bl.freq = midiHz(74);
  bl.slide = 40;
  bl.sustain = 0.04f;
  bl.decay = 0.06f;
  bl.vol = 0.45f;
  renderVoice(b, bl, 0.01f);
  return b;
}

Buf fireThrow() {
  Buf b;
  Voice f;
  f.wave = Noise;
  f.freq = 1800;
  f.slide = -24;
  f.attack = 0.005f;
  f.sustain = 0.06f;
  f.decay = 0.18f;
  f.punch = 0.5f;
  f.lowpass = 0.45f;
  f.vol = 0.5f;
  f.seed = 9;
  renderVoice(b, f, 0);
  Voice r;
  r.wave = Saw;
  r.freq = 220;
  r.slide = -18;
  r.sustain = 0.05f;
  r.decay = 0.1f;
  r.lowpass = 0.2f;
  r.vol = 0.3f;
  renderVoice(b, r, 0);
  return b;
}

Buf shotHit() {
  Buf b;
  Voice z;
  z.wave = Square;
  z.duty = 0.35f;
  z.freq = 900;
  z.slide = -60;
  z.attack = 0.001f;
  z.sustain = 0.03f;
  z.decay = 0.07f;
  z.lowpass = 0.5f;
  z.vol = 0.35f;
  renderVoice(b, z, 0);
  Voice n;
  n.wave = Noise;
  n.freq = 3000;
  n.sustain = 0.01f;
  n.decay = 0.05f;
  n.vol = 0.3f;
  n.seed = 21;
  renderVoice(b, n, 0);
  return b;
}

Buf enemyTouch() {
  Buf b;
  Voice o;
  o.wave = Saw;
  o.freq = 330;
  o.slide = -30;
  o.vibDepth = 1.0f;
  o.vibRate = 30;
  o.attack = 0.002f;
  o.sustain = 0.08f;
  o.decay = 0.18f;
  o.lowpass = 0.35f;
  o.vol = 0.5f;
  renderVoice(b, o, 0);
  Voice n;
  n.wave = Noise;
  n.freq = 1200;
  n.slide = -10;
  n.sustain = 0.04f;
  n.decay = 0.15f;
  n.lowpass = 0.4f;
  n.vol = 0.4f;
  n.seed = 30;
  renderVoice(b, n, 0);
  return b;
}

Buf pulseStart() {
  Buf b;
  Voice s;
  s.wave = Sine;
  s.freq = 160;
  s.slide = 28;
  s.vibDepth = 0.5f;
  s.vibRate = 9;
  s.attack = 0.05f;
  s.sustain = 0.8f;
  s.decay = 0.2f;
  s.vol = 0.5f;
  renderVoice(b, s, 0);
  Voice t = s;
  t.wave = Triangle;
  t.freq = 240;
  t.vol = 0.25f;
  renderVoice(b, t, 0);
  return b;
}

Buf pulsePeak() {
  Buf b;
  Voice boom;
  boom.wave = Sine;
  boom.freq = 110;
  boom.slide = -20;
  boom.attack = 0.003f;
  boom.sustain = 0.05f;
  boom.punch = 0.6f;
  boom.decay = 0.35f;
  boom.vol = 0.7f;
  renderVoice(b, boom, 0);
  Voice sh;
  sh.wave = Noise;
  sh.freq = 4000;
  sh.attack = 0.01f;
  sh.sustain = 0.05f;
  sh.decay = 0.3f;
  sh.lowpass = 0.25f;
  sh.vol = 0.25f;
  sh.seed = 32;
  renderVoice(b, sh, 0);
  Voice ch = bell();
  ch.wave = Sine;
  ch.vol = 0.2f;
  renderNotes(b, {{0.02f, 84, 0.05f}, {0.06f, 91, 0.05f}, {0.1f, 96, 0.1f}}, ch);
  return b;
}

Buf exitReached() {
  std::vector<Note> n = {{0, 0, 0.07f},    {0.1f, 4, 0.07f},  {0.2f, 7, 0.07f},
                         {0.3f, 12, 0.12f}, {0.48f, 7, 0.06f}, {0.58f, 12, 0.4f}};
  Buf b = jingle(n, 72, Square, 0.5f, true);
  Voice h = soft();
  h.vol = 0.25f;
  renderNotes(b, {{0.58f, 64 + 12, 0.4f}, {0.58f, 67 + 12, 0.4f}}, h);
  return b;
}

Buf healthGone() {
  Buf b;
  Voice v = bell();
  v.wave = Saw;
  v.lowpass = 0.25f;
  v.vol = 0.4f;
  v.decay = 0.25f;
  v.vibDepth = 0.3f;
  v.vibRate = 6;
  renderNotes(b, {{0, 67, 0.1f}, {0.16f, 63, 0.1f}, {0.32f, 60, 0.1f}, {0.48f, 55, 0.3f}}, v);
  return b;
}

Buf fridayBeep() {
  Buf b;
  Voice v = bell();
  v.wave = Square;
  v.duty = 0.5f;
  v.freq = 880;
  v.attack = 0.002f;
  v.sustain = 0.07f;
  v.decay = 0.04f;
  v.lowpass = 0.3f;
  renderVoice(b, v, 0);
  return b;
}

Buf gameOver() {
  Buf b;
  Voice v = soft();
  v.wave = Square;
  v.duty = 0.3f;
  v.lowpass = 0.2f;
  v.vol = 0.4f;
  v.decay = 0.3f;
  renderNotes(b, {{0, 60, 0.18f}, {0.25f, 59, 0.18f}, {0.5f, 58, 0.18f}, {0.75f, 57, 0.6f}}, v);
  Voice bass = soft();
  bass.vol = 0.4f;
  bass.decay = 0.5f;
  renderNotes(b, {{0, 45, 0.3f}, {0.75f, 33, 0.6f}}, bass);
  return b;
}

Buf startupJingle() {
  std::vector<Note> n = {{0, 0, 0.06f},     {0.09f, 7, 0.06f},  {0.18f, 12, 0.06f}, {0.27f, 16, 0.06f},
                         {0.36f, 19, 0.08f}, {0.5f, 24, 0.5f}};
  Buf b = jingle(n, 72, Square, 0.35f, true);
  Voice pad = soft();
  pad.wave = Sine;
  pad.vol = 0.25f;
  pad.attack = 0.08f;
  pad.decay = 0.6f;
  renderNotes(b, {{0.5f, 60, 0.5f}, {0.5f, 64, 0.5f}, {0.5f, 67, 0.5f}}, pad);
  return b;
}

}  // namespace

std::vector<int> makeSounds(const std::string& weekDir, const std::string& commonDir) {
  std::vector<std::pair<int, Buf>> fx;
  fx.push_back({1, gemUp()});
  fx.push_back({2, blip()});
  fx.push_back({3, badgePickup()});
  for (int h = 0; h < 4; h++) fx.push_back({4 + h, dig(h)});
  fx.push_back({8, waterThrow()});
  fx.push_back({9, fireThrow()});
  fx.push_back({10, shotHit()});
  for (int s = 1; s <= 18; s++) fx.push_back({10 + s, badgeCard(s)});
  fx.push_back({30, enemyTouch()});
  fx.push_back({31, pulseStart()});
  fx.push_back({32, pulsePeak()});
  fx.push_back({33, exitReached()});
  fx.push_back({34, healthGone()});
  fx.push_back({35, fridayBeep()});
  fx.push_back({36, gameOver()});
  for (int d = 0; d < 7; d++) fx.push_back({41 + d, dayCard(d)});
  std::vector<int> written;
  for (auto& e : fx) {
    // The sounds heard many times a minute (gems, digging, shots, the
    // Friday beep) sit lower than the rarer cards and events.
    int n = e.first;
    bool frequent = n <= 2 || (n >= 4 && n <= 10) || n == 35;
    if (!writeWav(weekDir + "/" + num3(n), e.second, frequent ? 0.6f : 0.8f)) return {};
    written.push_back(e.first);
  }
  if (!writeWav(commonDir + "/badgeget.wav", startupJingle(), 0.7f)) return {};
  return written;
}
