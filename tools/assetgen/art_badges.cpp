// badges.png (16 badge icons of 64 x 64) and boxesb.png (their 16 x 16 marks
// worn on the box). Slots 1, 4, 13 and 16 are the Cornerstone badges.
#include <cmath>

#include "assets.h"

namespace {

// Draws sixteen badges and their small marks from signed distance shapes, each set on a 4 x 4
// sheet. makeBadges walks slots 1 to 16 and gives each its own cell; drawBadge and drawMark lay
// down the base, and badgeGlyph puts the symbol on it. The shape functions work in a unit space
// that G scales to pixels, so one glyph serves both sizes. Later shapes paint over earlier ones,
// so the order of the draw calls matters. The Cornerstone slots have square bases on the badges
// and corner brackets on the marks.
bool cornerstone(int slot) { return slot == 1 || slot == 4 || slot == 13 || slot == 16; }

// The colour of a badge's face.
Col faceColour(int slot) {
  switch (slot) {
    case 2: return pal::orange;
    case 3: return pal::red;
    case 5: return rgb(120, 136, 156);
    case 6: return pal::brown;
    case 7: return pal::blue;
    case 8: return pal::green;
    case 9: return pal::purple;
    case 10: return pal::teal;
    case 11: return pal::sky;
    case 12: return rgb(214, 220, 226);
    case 14: return rgb(40, 52, 110);
    case 15: return pal::pink;
    default: return pal::gold;
  }
}

// The gem set in each Cornerstone badge, one colour per corner.
Col cornerGem(int slot) {
  switch (slot) {
    case 1: return pal::red;
    case 4: return pal::green;
    case 13: return pal::sky;
    default: return pal::purple;
  }
}

// Places one glyph: centre, radius and outline width in pixels, and the pixel box in which it is
// drawn. It holds the image by reference, so it must not outlive it.
struct G {
  Img& im;
  float cx, cy, r, ow;
  int x0, y0, x1, y1;
  // Glyph shapes are written in unit space: (u, v) in -1..1, y down.
  void draw(const std::function<float(float, float)>& unit, Col body, float bev = 0.25f) {
    Style st;
    st.body = body;
    st.outline = pal::ink;
    st.ow = ow;
    // The bevel is a share of the radius, unlike the outline width, which is already in pixels.
    // The default 0.25 gives 3.75 pixels at radius 15 and 1.15 at 4.6.
    st.bev = bev * r;
    st.light = 0.35f;
    float cx_ = cx, cy_ = cy, r_ = r;
    // Dividing the point by the radius shrinks distances too, so the result is multiplied back. A
    // unit distance of 0.1 at radius 15 is 1.5 pixels, the measure the outline and bevel need.
    drawShape(im, [&](float x, float y) { return unit((x - cx_) / r_, (y - cy_) / r_) * r_; }, st, x0, y0, x1,
              y1);
  }
  void flat(const std::function<float(float, float)>& unit, Col c) {
    float cx_ = cx, cy_ = cy, r_ = r;
    fillSdf(im, [&](float x, float y) { return unit((x - cx_) / r_, (y - cy_) / r_) * r_; }, c, x0, y0, x1, y1);
  }
};

float flameShape(float u, float v, float s) {
  // s scales all points and radii about the origin, so the same flame serves as the outer one at 1
  // and the inner one at 0.55.
  float body = sdCircle(u, v, 0, 0.32f * s, 0.56f * s);
  float tip = sdPolygon(u, v, {{-0.52f * s, 0.2f * s}, {0.12f * s, -1.0f * s}, {0.52f * s, 0.22f * s}});
  float lick = sdPolygon(u, v, {{-0.56f * s, 0.3f * s}, {-0.62f * s, -0.45f * s}, {-0.1f * s, 0.0f}});
  return sdUnion(sdUnion(body, tip), lick);
}

float dropShape(float u, float v) {
  // At v = 0.06 the circle reaches sqrt(0.36 - 0.0576) = 0.55 to each side, so the triangle's
  // corners at 0.54 tuck just inside it and the outline shows no notch.
  return sdUnion(sdCircle(u, v, 0, 0.3f, 0.6f), sdPolygon(u, v, {{-0.54f, 0.06f}, {0, -1.0f}, {0.54f, 0.06f}}));
}

float boltShape(float u, float v) {
  return sdPolygon(u, v, {{0.28f, -1.0f}, {-0.62f, 0.16f}, {-0.06f, 0.16f}, {-0.3f, 1.0f}, {0.62f, -0.22f},
                          {0.06f, -0.22f}, {0.42f, -1.0f}});
}

float clawShape(float u, float v) {
  // A huge distance stands for an empty shape, so the first union simply takes the first stroke.
  float d = 1e9f;
  for (int i = 0; i < 3; i++) {
    float x = -0.5f + 0.5f * i;
    // The stroke radius grows with v, from 0.13 at the top (v = -1) to 0.18 at the bottom (v = 1).
    d = sdUnion(d, sdSegment(u, v, x + 0.28f, -0.85f, x - 0.22f, 0.85f, 0.13f + 0.05f * (v + 1) * 0.5f));
  }
  return d;
}

float pickShape(float u, float v) {
  float handle = sdSegment(u, v, -0.55f, 0.8f, 0.45f, -0.3f, 0.12f);
  // The absolute value turns a disc into a band, here 0.14 to each side of radius 1.45. The
  // handle's upper end is 1.1 across and 0.95 up from the ring's centre, a distance of about 1.45.
  float ring = std::fabs(sdCircle(u, v, -0.65f, 0.65f, 1.45f)) - 0.14f;
  // The ring passes through the handle's end; keep the arc around it.
  float wedge = sdCircle(u, v, 0.45f, -0.3f, 0.9f);
  return sdUnion(handle, sdInter(ring, wedge));
}

float starShape(float u, float v) { return sdPolygon(u, v, regularStar(0, 0, 1.0f, 0.46f, 8, 0)); }

float magnetShape(float u, float v) {
  float ring = std::fabs(sdCircle(u, v, 0, -0.05f, 0.55f)) - 0.24f;
  // v + 0.05 is negative above v = -0.05, so the intersection keeps the upper half of the ring.
  // The legs start at -0.07 and overlap it slightly, leaving no seam.
  float top = sdInter(ring, v + 0.05f);
  float legs = sdUnion(sdBox(u, v, -0.55f, 0.35f, 0.24f, 0.42f), sdBox(u, v, 0.55f, 0.35f, 0.24f, 0.42f));
  return sdUnion(top, legs);
}

float chevronShape(float u, float v) {
  float d = 1e9f;
  for (int i = 0; i < 2; i++) {
    // The two offsets are -0.45 and 0.15, which puts the tips at u = -0.15 and 0.45, both pointing
    // right.
    float o = -0.45f + 0.6f * i;
    d = sdUnion(d, sdSegment(u, v, o - 0.3f, -0.62f, o + 0.3f, 0, 0.17f));
    d = sdUnion(d, sdSegment(u, v, o + 0.3f, 0, o - 0.3f, 0.62f, 0.17f));
  }
  return d;
}

float shieldShape(float u, float v) {
  // Subtracting a constant from the distance pushes the edge outward by that much and rounds the
  // corners.
  return sdPolygon(u, v, {{-0.78f, -0.82f}, {0, -0.98f}, {0.78f, -0.82f}, {0.74f, 0.05f}, {0, 0.98f}, {-0.74f, 0.05f}}) -
         0.04f;
}

float eyeShape(float u, float v) {
  // The overlap of the two circles is a lens, 1.2 - 0.72 = 0.48 high and sqrt(1.44 - 0.5184) =
  // 0.96 wide to each side of the centre.
  return sdInter(sdCircle(u, v, 0, 0.72f, 1.2f), sdCircle(u, v, 0, -0.72f, 1.2f));
}

float heartShape(float u, float v) {
  float l = sdCircle(u, v, -0.4f, -0.28f, 0.46f), r = sdCircle(u, v, 0.4f, -0.28f, 0.46f);
  float tip = sdPolygon(u, v, {{-0.84f, -0.12f}, {0.84f, -0.12f}, {0, 0.92f}});
  return sdUnion(sdUnion(l, r), tip);
}

}  // namespace

void badgeGlyph(Img& im, int slot, float cx, float cy, float r, float ow) {
  // The box reaches 1.6 radii from the centre, leaving room for the outline and parts beyond the
  // unit circle. For a mark with centre 8 and radius 4.6 it runs from int(0.64) = 0 to int(15.36)
  // + 1 = 16, exactly its cell; a larger factor would reach into the neighbours.
  G g{im, cx, cy, r, ow, int(cx - r * 1.6f), int(cy - r * 1.6f), int(cx + r * 1.6f) + 1, int(cy + r * 1.6f) + 1};
  // True for the marks at radius 4.6 and false for the badges at 15; it drops strokes too fine to
  // read at that size.
  bool small = r < 8;
  switch (slot) {
    case 2:
      g.draw(pickShape, pal::steel);
      if (!small)
        for (int i = 0; i < 2; i++)
          g.flat([i](float u, float v) { return sdSegment(u, v, -1.0f, 0.1f + 0.3f * i, -0.62f, 0.1f + 0.3f * i, 0.07f); },
                 pal::white);
      break;
    case 3:
      g.draw([](float u, float v) { return flameShape(u, v, 1.0f); }, pal::yellow);
      // Subtracting from v moves the inner flame down by 0.25, towards the base of the outer one.
      g.flat([](float u, float v) { return flameShape(u, v - 0.25f, 0.55f); }, pal::white);
      break;
    case 5: g.draw(clawShape, rgb(226, 234, 244)); break;
    case 6: g.draw(clawShape, pal::white); break;
    case 7:
      g.draw(dropShape, rgb(200, 236, 255));
      g.flat([](float u, float v) { return sdCircle(u, v, -0.22f, 0.3f, 0.16f); }, pal::white);
      break;
    case 8: g.draw(boltShape, pal::yellow); break;
    case 9:
      g.draw(starShape, pal::yellow);
      g.flat([](float u, float v) { return sdCircle(u, v, 0, 0, 0.3f); }, pal::white);
      break;
    case 10:
      g.draw(magnetShape, pal::red);
      g.flat([](float u, float v) {
        return sdUnion(sdBox(u, v, -0.55f, 0.64f, 0.2f, 0.13f), sdBox(u, v, 0.55f, 0.64f, 0.2f, 0.13f));
      }, pal::white);
      break;
    case 11: g.draw(chevronShape, pal::white); break;
    case 12:
      g.draw(shieldShape, pal::white);
      g.flat([](float u, float v) { return std::fabs(sdCircle(u, v, 0, -0.05f, 0.36f)) - 0.1f; }, rgb(120, 128, 140));
      break;
    case 14:
      g.draw(eyeShape, pal::white);
      g.flat([](float u, float v) { return sdCircle(u, v, 0, 0, 0.4f); }, pal::yellow);
      g.flat([](float u, float v) { return sdCircle(u, v, 0, 0, 0.18f); }, pal::ink);
      break;
    case 15:
      g.draw(heartShape, pal::white);
      g.flat([](float u, float v) {
        return sdUnion(sdBox(u, v, 0, 0.0f, 0.12f, 0.36f), sdBox(u, v, 0, 0.0f, 0.36f, 0.12f));
      }, pal::red);
      break;
    default: {
      // Cornerstone: a gem in a gold bracket that points to its corner.
      float sx = (slot == 1 || slot == 13) ? -1.0f : 1.0f, sy = (slot == 1 || slot == 4) ? -1.0f : 1.0f;
      // Each bar is shifted 0.2 along its length towards the corner, so both end at 0.86 and meet
      // flush. Slot 1 has both signs at -1, which puts the bars on the left and at the top.
      g.draw([sx, sy](float u, float v) {
        float a = sdBox(u, v, sx * 0.66f, sy * 0.2f, 0.2f, 0.66f, 0.08f);
        float b = sdBox(u, v, sx * 0.2f, sy * 0.66f, 0.66f, 0.2f, 0.08f);
        return sdUnion(a, b);
      }, pal::white);
      g.draw([](float u, float v) { return sdPolygon(u, v, regularPolygon(0, 0, 0.5f, 4, 0)); }, cornerGem(slot), 0.3f);
      g.flat([](float u, float v) { return sdCircle(u, v, -0.12f, -0.14f, 0.12f); }, rgb(255, 255, 255, 0.85f));
      break;
    }
  }
}

static void drawBadge(Img& im, int slot, int ox, int oy) {
  float cx = ox + 32.0f, cy = oy + 32.0f;
  int x0 = ox, y0 = oy, x1 = ox + 64, y1 = oy + 64;
  Col face = faceColour(slot);
  if (cornerstone(slot)) {
    // A square gold stone, set apart from the round medals of the powers.
    Style rim{pal::gold, pal::ink, 2.0f, 5.0f, 0.45f};
    drawShape(im, [&](float x, float y) { return sdBox(x, y, cx, cy, 27, 27, 7); }, rim, x0, y0, x1, y1);
    // Drawn over the rim, which stays visible as a band 27 - 20 = 7 pixels wide.
    Style inner{rgb(120, 78, 30), pal::ink, 0.0f, 3.0f, -0.35f};
    drawShape(im, [&](float x, float y) { return sdBox(x, y, cx, cy, 20, 20, 4); }, inner, x0, y0, x1, y1);
  } else {
    Style rim{slot == 12 || slot == 5 ? pal::steel : pal::gold, pal::ink, 2.0f, 5.0f, 0.45f};
    drawShape(im, [&](float x, float y) { return sdCircle(x, y, cx, cy, 28); }, rim, x0, y0, x1, y1);
    Style inner{face, pal::ink, 0.0f, 4.0f, -0.3f};
    drawShape(im, [&](float x, float y) { return sdCircle(x, y, cx, cy, 22); }, inner, x0, y0, x1, y1);
    // A soft shine across the upper face.
    fillSdf(im, [&](float x, float y) { return sdInter(sdCircle(x, y, cx, cy, 20), sdCircle(x, y, cx + 8, cy + 14, 30) * -1); },
            rgb(255, 255, 255, 0.16f), x0, y0, x1, y1);
  }
  badgeGlyph(im, slot, cx, cy, 15.0f, 2.0f);
}

static void drawMark(Img& im, int slot, int ox, int oy) {
  float cx = ox + 8.0f, cy = oy + 8.0f;
  int x0 = ox, y0 = oy, x1 = ox + 16, y1 = oy + 16;
  if (cornerstone(slot)) {
    // Gold corner brackets: with all four held, the box wears a golden frame.
    float sx = (slot == 1 || slot == 13) ? -1.0f : 1.0f, sy = (slot == 1 || slot == 4) ? -1.0f : 1.0f;
    Style st{pal::gold, pal::ink, 1.0f, 2.0f, 0.45f};
    drawShape(im, [&](float x, float y) {
      // These sizes are pixels, not unit space. A bar reaches 4.5 + 2.2 = 6.7 from the centre, so
      // even with a 1 pixel outline it stays within the cell's half width of 8.
      float a = sdBox(x, y, cx + sx * 4.5f, cy, 2.2f, 6.6f, 0.8f);
      float b = sdBox(x, y, cx, cy + sy * 4.5f, 6.6f, 2.2f, 0.8f);
      return sdUnion(a, b);
    }, st, x0, y0, x1, y1);
    Style gem{cornerGem(slot), pal::ink, 1.0f, 1.5f, 0.4f};
    // The gem moves 1.5 pixels away from the corner, into the open side of the bracket.
    drawShape(im, [&](float x, float y) { return sdPolygon(x, y, regularPolygon(cx - sx * 1.5f, cy - sy * 1.5f, 2.8f, 4, 0)); },
              gem, x0, y0, x1, y1);
    return;
  }
  Style disc{faceColour(slot), pal::ink, 1.0f, 2.0f, 0.35f};
  drawShape(im, [&](float x, float y) { return sdCircle(x, y, cx, cy, 6.4f); }, disc, x0, y0, x1, y1);
  badgeGlyph(im, slot, cx, cy, 4.6f, 0.8f);
}

void makeBadges(std::vector<Sheet>& out) {
  Sheet b = gridSheet("237/badges.png", 64, 4, 4);
  // Slots count from 1 and fill the sheet row by row: slot 7 is k = 6, column 2 and row 1, at
  // pixel (128, 64). The marks use the same order, so a slot has the same place on both sheets.
  for (int k = 0; k < 16; k++) drawBadge(b.img, k + 1, (k % 4) * 64, (k / 4) * 64);
  // The sheet is moved out, so all drawing on it has to be done by now.
  out.push_back(std::move(b));

  Sheet m = gridSheet("237/boxesb.png", 16, 4, 4);
  for (int k = 0; k < 16; k++) drawMark(m.img, k + 1, (k % 4) * 16, (k / 4) * 16);
  out.push_back(std::move(m));
}
