// The game's sprites: the box with its HUD icons and exit animation, the gem,
// the pulse ring, the two shots, the five enemies, the darkness overlays and
// the particle dots.
#include <cmath>

#include "assets.h"
#include "noise.h"

namespace {

constexpr float kPi = 3.14159265f;

Sheet single(const std::string& file, int w, int h) {
  Sheet s;
  s.file = file;
  s.img = Img(w, h);
  return s;
}

float heartUnit(float u, float v) {
  float l = sdCircle(u, v, -0.42f, -0.3f, 0.48f), r = sdCircle(u, v, 0.42f, -0.3f, 0.48f);
  float tip = sdPolygon(u, v, {{-0.88f, -0.12f}, {0.88f, -0.12f}, {0, 0.92f}});
  return sdUnion(sdUnion(l, r), tip);
}

float boltUnit(float u, float v) {
  return sdPolygon(u, v, {{0.24f, -1.0f}, {-0.6f, 0.14f}, {-0.06f, 0.14f}, {-0.28f, 1.0f}, {0.62f, -0.22f},
                          {0.06f, -0.22f}, {0.44f, -1.0f}});
}

// Frame 0: the player's box. A slate block with a bright rim and sixteen
// sockets where the badge marks sit.
void drawBox(Img& im, int ox, int oy, bool lit) {
  int x0 = ox, y0 = oy, x1 = ox + 64, y1 = oy + 64;
  Col body = lit ? rgb(200, 220, 240) : rgb(78, 98, 136);
  drawShape(im, [&](float x, float y) { return sdBox(x, y, ox + 32, oy + 32, 30.5f, 30.5f, 7); },
            Style{rgb(150, 178, 214), pal::ink, 1.5f, 5, 0.5f}, x0, y0, x1, y1);
  drawShape(im, [&](float x, float y) { return sdBox(x, y, ox + 32, oy + 32, 26.5f, 26.5f, 5); },
            Style{body, pal::ink, 0.0f, 3, -0.3f}, x0, y0, x1, y1);
  for (int r = 0; r < 4; r++)
    for (int c = 0; c < 4; c++) {
      float cx = ox + c * 16 + 8.0f, cy = oy + r * 16 + 8.0f;
      fillSdf(im, [&](float x, float y) { return sdCircle(x, y, cx, cy, 3.2f); },
              lit ? rgb(150, 170, 200) : rgb(40, 52, 80), x0, y0, x1, y1);
      fillSdf(im, [&](float x, float y) { return sdInter(sdCircle(x, y, cx, cy, 3.2f), -sdCircle(x, y, cx - 1, cy - 1, 2.6f)); },
              rgb(255, 255, 255, 0.25f), x0, y0, x1, y1);
    }
  // A glint on the upper left of the rim.
  fillSdf(im, [&](float x, float y) { return sdSegment(x, y, ox + 9, oy + 4.5f, ox + 24, oy + 4.5f, 1.0f); },
          rgb(255, 255, 255, 0.6f), x0, y0, x1, y1);
}

void drawIcon(Img& im, int ox, int oy, const std::function<float(float, float)>& unit, Col body) {
  float cx = ox + 32, cy = oy + 32, r = 20;
  drawShape(im, [&](float x, float y) { return unit((x - cx) / r, (y - cy) / r) * r; },
            Style{body, pal::ink, 2.5f, 5, 0.45f}, ox, oy, ox + 64, oy + 64);
  fillSdf(im, [&](float x, float y) { return sdCircle(x, y, cx - 7, cy - 9, 3.2f); }, rgb(255, 255, 255, 0.7f), ox, oy,
          ox + 64, oy + 64);
}

// One frame (k = 0..11) of the open exit: a swirling portal in a stone ring.
void drawExit(Img& im, int ox, int oy, int k) {
  float cx = ox + 32, cy = oy + 32;
  // Each frame turns the swirl a different way and shifts its colours, so
  // that the randomly chosen frames flicker.
  float phase = k * 47.0f * kPi / 180.0f;
  float flicker = 0.7f + 0.3f * hashf(k, 3, 41);
  static const Col deeps[3] = {rgb(60, 20, 120), rgb(20, 40, 130), rgb(110, 20, 110)};
  static const Col mids[3] = {rgb(80, 200, 255), rgb(120, 255, 210), rgb(255, 120, 230)};
  Col deep = deeps[k % 3], mid = mids[(k / 3) % 3 == 2 ? 2 : k % 3];
  fillSdf(im, [&](float x, float y) { return sdCircle(x, y, cx, cy, 29.5f); }, pal::ink, ox, oy, ox + 64, oy + 64);
  fillSdf(im, [&](float x, float y) { return sdCircle(x, y, cx, cy, 24); },
          [&](float x, float y, float) {
            float dx = x - cx, dy = y - cy;
            float r = std::sqrt(dx * dx + dy * dy) / 24.0f;
            float a = std::atan2(dy, dx);
            float swirl = 0.5f + 0.5f * std::sin(float(3 + k % 2) * a + (8 + k % 3) * r - phase * 3);
            Col hot = rgb(255, 255, 255);
            Col c = mix(deep, mid, swirl * (1 - r * 0.5f));
            c = mix(c, hot, clampf((0.35f - r) / 0.35f, 0, 1) * flicker);
            c = shade(c, 0.25f * swirl * flicker - 0.1f);
            return c;
          }, ox, oy, ox + 64, oy + 64);
  // Stone ring with eight runes that light in turn.
  drawShape(im, [&](float x, float y) { return std::fabs(sdCircle(x, y, cx, cy, 26.5f)) - 3.2f; },
            Style{rgb(150, 140, 170), pal::ink, 1.0f, 2.5f, 0.5f}, ox, oy, ox + 64, oy + 64);
  for (int i = 0; i < 8; i++) {
    float a = (i * 45.0f) * kPi / 180.0f;
    float px = cx + 26.5f * std::cos(a), py = cy + 26.5f * std::sin(a);
    bool on = (i + k) % 4 == 0;
    fillSdf(im, [&](float x, float y) { return sdCircle(x, y, px, py, 1.6f); },
            on ? rgb(255, 250, 180) : rgb(90, 80, 110), ox, oy, ox + 64, oy + 64);
  }
}

Sheet boxes() {
  Sheet s = gridSheet("237/boxes.png", 64, 4, 4);
  drawBox(s.img, 0, 0, false);
  drawBox(s.img, 64, 0, true);
  drawIcon(s.img, 128, 0, heartUnit, pal::red);
  drawIcon(s.img, 192, 0, boltUnit, pal::yellow);
  for (int k = 0; k < 12; k++) drawExit(s.img, ((k + 4) % 4) * 64, ((k + 4) / 4) * 64, k);
  return s;
}

// The gem seen from above, a round brilliant: it lies in its cell and turns
// with it by a quarter turn, so it must read the same at every rotation.
// An octagonal girdle, eight crown facets around an octagonal table, each
// facet lit by its own angle; a sparkle on the table.
Sheet gem() {
  Sheet s = single("237/gem.png", 32, 32);
  Img& im = s.img;
  const float cx = 16, cy = 16;
  const std::vector<Pt> girdle = regularPolygon(cx, cy, 13.0f, 8, 22.5f);
  const std::vector<Pt> table = regularPolygon(cx, cy, 6.2f, 8, 0.0f);
  fillSdf(im, [&](float x, float y) { return sdPolygon(x, y, girdle) - 1.3f; }, pal::ink);
  const Col base = rgb(70, 225, 200);
  for (int i = 0; i < 8; i++) {
    // Facet i: from two girdle corners in to the table's edge between them.
    const Pt a = girdle[i], b = girdle[(i + 1) % 8];
    const Pt c = table[(i + 1) % 8], d = table[i];
    const float mid = (i + 0.5f) * 45.0f * kPi / 180.0f;
    const float k = 0.5f * std::cos(mid + 0.6f) - 0.1f;  // light from one side, never flat
    fillSdf(im, [&](float x, float y) { return sdPolygon(x, y, {a, b, c, d}) - 0.25f; }, shade(base, k));
  }
  fillSdf(im, [&](float x, float y) { return sdPolygon(x, y, table) - 0.2f; },
          [&](float x, float y, float) {
            const float r = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / 6.2f;
            return shade(base, 0.45f - 0.2f * r);
          });
  // Facet edges from the girdle's corners in to the table's.
  for (int i = 0; i < 8; i++) {
    const Pt a = girdle[i], d = table[i];
    fillSdf(im, [&](float x, float y) { return sdSegment(x, y, a.x, a.y, d.x, d.y, 0.35f); }, rgb(20, 80, 75, 0.55f));
  }
  // A thin bright rim on the girdle and the table's edge.
  fillSdf(im, [&](float x, float y) { return std::fabs(sdPolygon(x, y, girdle) + 0.6f) - 0.45f; },
          rgb(255, 255, 255, 0.35f));
  fillSdf(im, [&](float x, float y) { return std::fabs(sdPolygon(x, y, table)) - 0.4f; }, rgb(20, 80, 75, 0.5f));
  // Sparkle.
  fillSdf(im, [&](float x, float y) { return sdPolygon(x, y, regularStar(13.5f, 13.5f, 4.0f, 0.9f, 4, 0)); },
          pal::white);
  return s;
}

Sheet circle() {
  Sheet s = single("237/circle.png", 256, 256);
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 256; x++) {
      float d = sdCircle(x + 0.5f, y + 0.5f, 128, 128, 118);
      float ring = std::exp(-(d * d) / (2 * 3.0f * 3.0f));
      float halo = std::exp(-(d * d) / (2 * 12.0f * 12.0f)) * 0.35f;
      float inner = d < 0 ? 0.08f * smoothstep(-60, 0, d) : 0;
      float a = clampf(ring + halo + inner, 0, 1);
      s.img.at(x, y) = Col{1, 1, 1, a};
    }
  return s;
}

// A soft fireball, white so that the game can tint it.
Sheet flame() {
  Sheet s = single("237/flame.png", 32, 32);
  for (int y = 0; y < 32; y++)
    for (int x = 0; x < 32; x++) {
      float dx = x + 0.5f - 16, dy = y + 0.5f - 16;
      float r = std::sqrt(dx * dx + dy * dy);
      float a = std::atan2(dy, dx);
      float edge = 11.5f + 2.5f * std::sin(5 * a) * 0.6f + 2.0f * (fbm(x, y, 6, 2, 61, 0) - 0.5f);
      float al = smoothstep(edge + 2.0f, edge - 3.0f, r);
      float core = smoothstep(9, 1, r);
      float v = 0.72f + 0.28f * core;
      s.img.at(x, y) = Col{v, v, v, al};
    }
  return s;
}

// A water ball with a bright swirl, light so that the game can tint it blue.
Sheet water() {
  Sheet s = single("237/water.png", 32, 32);
  Img& im = s.img;
  fillSdf(im, [](float x, float y) { return sdCircle(x, y, 16, 16, 10.5f); }, Col{0.25f, 0.3f, 0.45f, 0.9f});
  fillSdf(im, [](float x, float y) { return sdCircle(x, y, 16, 16, 9.2f); },
          [](float x, float y, float) {
            float dx = x - 16, dy = y - 16;
            float r = std::sqrt(dx * dx + dy * dy) / 9.2f;
            float v = 0.62f + 0.3f * (1 - r);
            return Col{v, v, v, 1};
          });
  fillSdf(im, [](float x, float y) {
    float ring = std::fabs(sdCircle(x, y, 16, 16, 6.0f)) - 1.0f;
    return sdInter(ring, -(x - 16) - (y - 16) * 0.3f);
  }, pal::white);
  fillSdf(im, [](float x, float y) { return sdCircle(x, y, 12.5f, 12, 2.2f); }, pal::white);
  return s;
}

struct Eyes {
  float y, dx, r;
  bool angry;
};
void eyes(Img& im, float cx, const Eyes& e) {
  for (int side = -1; side <= 1; side += 2) {
    float ex = cx + side * e.dx;
    fillSdf(im, [&](float x, float y) { return sdEllipse(x, y, ex, e.y, e.r, e.r * 1.15f) - 0.8f; }, pal::ink);
    fillSdf(im, [&](float x, float y) { return sdEllipse(x, y, ex, e.y, e.r, e.r * 1.15f); }, pal::white);
    fillSdf(im, [&](float x, float y) { return sdCircle(x, y, ex + side * 0.3f, e.y + 0.6f, e.r * 0.5f); }, pal::ink);
    if (e.angry)
      fillSdf(im, [&](float x, float y) {
        return sdSegment(x, y, ex - side * e.r * 1.3f, e.y - e.r * 1.7f, ex + side * e.r * 1.1f, e.y - e.r * 0.8f, 0.8f);
      }, pal::ink);
  }
}

Sheet enemy(int t) {
  Sheet s = single("237/b" + std::to_string(t) + ".png", 32, 32);
  Img& im = s.img;
  const float cx = 16;
  switch (t) {
    case 1: {  // a blue slime
      auto body = [](float x, float y) {
        float dome = sdCircle(x, y, 16, 16, 13.2f);
        float foot = sdBox(x, y, 16, 25, 14.0f, 4.5f, 3.5f);
        return sdUnion(dome, foot);
      };
      drawShape(im, body, Style{rgb(70, 110, 240), pal::ink, 1.5f, 4, 0.45f});
      fillSdf(im, [](float x, float y) { return sdEllipse(x, y, 8.5f, 10, 1.6f, 2.6f); }, rgb(255, 255, 255, 0.55f));
      eyes(im, cx, {6.8f, 4.2f, 2.3f, false});
      break;
    }
    case 2: {  // a green beetle
      for (int i = 0; i < 3; i++)
        for (int side = -1; side <= 1; side += 2) {
          float y0 = 12 + i * 6.0f;
          fillSdf(im, [&](float x, float y) { return sdSegment(x, y, 16 + side * 8, y0, 16 + side * 14.5f, y0 + 2.5f, 1.6f); },
                  pal::ink);
          fillSdf(im, [&](float x, float y) { return sdSegment(x, y, 16 + side * 8, y0, 16 + side * 14.5f, y0 + 2.5f, 0.7f); },
                  rgb(40, 120, 50));
        }
      for (int side = -1; side <= 1; side += 2)
        fillSdf(im, [&](float x, float y) { return sdSegment(x, y, 16 + side * 3, 5, 16 + side * 8, 1.2f, 0.9f); }, pal::ink);
      drawShape(im, [](float x, float y) {
        return sdUnion(sdEllipse(x, y, 16, 18.5f, 10.5f, 12.0f), sdCircle(x, y, 16, 6.5f, 5.5f));
      }, Style{rgb(70, 200, 80), pal::ink, 1.5f, 4, 0.45f});
      fillSdf(im, [](float x, float y) { return sdSegment(x, y, 16, 14, 16, 29, 0.6f); }, rgb(20, 70, 30, 0.8f));
      fillSdf(im, [](float x, float y) { return sdEllipse(x, y, 11.5f, 13, 2.2f, 3.4f); }, rgb(255, 255, 255, 0.45f));
      eyes(im, cx, {6.0f, 2.9f, 1.9f, false});
      break;
    }
    case 3: {  // a red spiked ball
      auto star = regularStar(16, 16.5f, 15.2f, 11.0f, 11, 0);
      drawShape(im, [&](float x, float y) { return sdPolygon(x, y, star) + 0.4f; },
                Style{rgb(230, 60, 60), pal::ink, 1.5f, 4, 0.45f});
      fillSdf(im, [](float x, float y) { return sdCircle(x, y, 16, 16.5f, 9.5f); }, rgb(190, 36, 44, 0.7f));
      eyes(im, cx, {8.0f, 4.2f, 2.3f, true});
      break;
    }
    case 4: {  // a yellow hornet
      for (int side = -1; side <= 1; side += 2)
        drawShape(im, [side](float x, float y) { return sdEllipse(x, y, 16 + side * 10.5f, 9, 5.5f, 7.5f); },
                  Style{rgb(220, 240, 255, 0.9f), pal::ink, 1.2f, 2, 0.3f});
      drawShape(im, [](float x, float y) {
        return sdUnion(sdUnion(sdEllipse(x, y, 16, 18, 9.5f, 11.5f), sdCircle(x, y, 16, 6.5f, 5.8f)),
                       sdPolygon(x, y, {{13, 27}, {19, 27}, {16, 31.5f}}));
      }, Style{rgb(250, 220, 60), pal::ink, 1.5f, 4, 0.45f});
      fillSdf(im, [](float x, float y) {
        float band = std::fabs(y - 25.5f) - 1.3f;
        return sdInter(band, sdEllipse(x, y, 16, 18, 9.5f, 11.5f));
      }, rgb(50, 36, 20));
      eyes(im, cx, {6.2f, 3.0f, 2.0f, true});
      break;
    }
    default: {  // a magenta horned wraith
      auto body = [](float x, float y) {
        float head = sdCircle(x, y, 16, 14, 11.5f);
        float skirt = sdBox(x, y, 16, 21, 11.5f, 7.5f, 1.0f);
        float waves = 1e9f;
        for (int i = 0; i < 4; i++) waves = sdUnion(waves, sdCircle(x, y, 6.5f + i * 6.3f, 30.5f, 2.6f));
        float hornL = sdPolygon(x, y, {{6, 8}, {2, -0.5f}, {11, 4.5f}});
        float hornR = sdPolygon(x, y, {{26, 8}, {30, -0.5f}, {21, 4.5f}});
        return sdUnion(sdUnion(sdUnion(head, skirt), waves), sdUnion(hornL, hornR));
      };
      drawShape(im, body, Style{rgb(220, 70, 220), pal::ink, 1.5f, 4, 0.45f});
      eyes(im, cx, {7.5f, 4.4f, 2.3f, true});
      break;
    }
  }
  return s;
}

// Darkness: black with a lit hole around the box. The overlay is drawn at
// scale 3.2 with its centre near the screen centre; the box's centre lies 32
// screen pixels (10 image pixels) right of and below it.
Sheet darkness(const std::string& file, float inner, float outer, float maxA) {
  Sheet s = single(file, 512, 512);
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 512; x++) {
      float d = sdCircle(x + 0.5f, y + 0.5f, 266, 266, 0);
      float a = maxA * smoothstep(inner, outer, d);
      a += (hashf(x, y, 5) - 0.5f) * (1.5f / 255.0f);  // dither against banding
      s.img.at(x, y) = Col{0.01f, 0.01f, 0.03f, clampf(a, 0, 1)};
    }
  return s;
}

// white.png: 8 x 8 cells of 8 x 8. Frame 0, the one the game draws, is a
// soft round dot; the other frames are dots of other sizes and sparkles.
Sheet particles() {
  Sheet s = gridSheet("237/white.png", 8, 8, 8);
  for (int f = 0; f < 64; f++) {
    int ox = (f % 8) * 8, oy = (f / 8) * 8;
    float rad = f == 0 ? 3.4f : 1.6f + (f % 4) * 0.6f;
    bool sparkle = f >= 32;
    for (int y = 0; y < 8; y++)
      for (int x = 0; x < 8; x++) {
        float dx = x + 0.5f - 4, dy = y + 0.5f - 4;
        float r = std::sqrt(dx * dx + dy * dy);
        float a = smoothstep(rad + 0.6f, rad * 0.2f, r);
        if (sparkle) a = std::fmax(a * 0.6f, smoothstep(1.2f, 0.2f, std::fmin(std::fabs(dx), std::fabs(dy))) *
                                                 smoothstep(4.0f, 1.0f, r));
        s.img.at(ox + x, oy + y) = Col{1, 1, 1, a};
      }
  }
  return s;
}

}  // namespace

void makeSprites(std::vector<Sheet>& out) {
  out.push_back(boxes());
  out.push_back(gem());
  out.push_back(circle());
  out.push_back(flame());
  out.push_back(water());
  for (int t = 1; t <= 5; t++) out.push_back(enemy(t));
  out.push_back(darkness("237/dark.png", 24, 88, 0.97f));
  out.push_back(darkness("237/notasdark.png", 50, 160, 0.85f));
  out.push_back(particles());
}
