// icons.png: 8 x 8 cells of 16 x 16. The interface tints these, so they are
// drawn light (white and grey) with dark outlines.
#include <cmath>

#include "assets.h"

namespace {

// Builds the icon sheet by evaluating small signed-distance shapes inside 16 x 16 cells. makeIcons
// picks a cell by frame number, and the Cell helper moves cell-local coordinates onto the sheet
// and limits shape drawing to that square. All cells write to the same image, so layers within a
// cell must be drawn back to front. The finished sheet is moved into the caller's list only after
// the last cell is drawn.
const Col kLight = rgb(246, 246, 246);
const Col kMid = rgb(186, 190, 198);
const Col kShadowFill = Col{0.06f, 0.07f, 0.10f, 0.6f};

// Holds a reference to the sheet image, so a Cell must not outlive it or be used after the sheet
// is moved away. ox and oy are the cell's top-left pixel.
struct Cell {
  Img& im;
  int ox, oy;
  // The distance function works in 0..16 cell units: for a cell at ox = 48, sheet x 56 is passed
  // on as 8. The bounds cut off anything that reaches past the cell.
  void shape(const Sdf& s, Col body, float ow = 1.0f, float bev = 2.0f) {
    Style st;
    st.body = body;
    st.outline = pal::ink;
    st.ow = ow;
    st.bev = bev;
    st.light = 0.25f;
    int x0 = ox, y0 = oy;
    drawShape(im, [&](float x, float y) { return s(x - ox, y - oy); }, st, x0, y0, x0 + 16, y0 + 16);
  }
  void flat(const Sdf& s, Col c) {
    fillSdf(im, [&](float x, float y) { return s(x - ox, y - oy); }, c, ox, oy, ox + 16, oy + 16);
  }
  // Unlike shape and flat, this does not clip to the cell, so callers must keep x and y within
  // 0..15.
  void pixel(int x, int y, Col c) { blendPixel(im, ox + x, oy + y, c, 1); }
};

// 3 x 5 digits for the audio driver icons.
const char* kDigits[7] = {"", "010110010010111", "110001010100111", "110001010001110",
                          "101101111001001", "111100110001110", "011100110101010"};

// d must be 1 to 6. Each glyph is 15 characters read row by row, so column i of row j is at j * 3
// + i.
void digit(Cell& c, int d, int x, int y) {
  for (int j = 0; j < 5; j++)
    for (int i = 0; i < 3; i++)
      if (kDigits[d][j * 3 + i] == '1') {
        // The ink is a 3 x 3 block around each set pixel, done for the whole glyph first. In a
        // single pass, the ink of a later pixel would cover light pixels already drawn beside it.
        for (int oy = -1; oy <= 1; oy++)
          for (int ox = -1; ox <= 1; ox++) c.pixel(x + i + ox, y + j + oy, pal::ink);
      }
  for (int j = 0; j < 5; j++)
    for (int i = 0; i < 3; i++)
      if (kDigits[d][j * 3 + i] == '1') c.pixel(x + i, y + j, kLight);
}

void speaker(Cell& c, int waves) {
  c.shape([](float x, float y) {
    float body = sdBox(x, y, 3.5f, 8, 1.6f, 2.4f, 0.5f);
    float cone = sdPolygon(x, y, {{4, 6}, {8.5f, 2.5f}, {8.5f, 13.5f}, {4, 10}});
    return sdUnion(body, cone);
  }, kLight);
  for (int w = 0; w < waves; w++) {
    // Radii are 3 and 5.5 for two waves. Each ring is 1.2 thick, and the wedge keeps just the arc
    // facing right, away from the cone.
    float r = 3.0f + 2.5f * w;
    c.flat([r](float x, float y) {
      float ring = std::fabs(sdCircle(x, y, 8.5f, 8, r)) - 0.6f;
      float wedge = sdPolygon(x, y, {{8.5f, 8}, {16, 1}, {16, 15}});
      return sdInter(ring, wedge);
    }, kLight);
  }
}

}  // namespace

void makeIcons(std::vector<Sheet>& out) {
  Sheet s = gridSheet("Common/icons.png", 16, 8, 8);
  Img& im = s.img;
  // Frames run row by row: 19 is column 3, row 2, so its origin is (48, 32).
  auto cell = [&](int f) { return Cell{im, (f % 8) * 16, (f / 8) * 16}; };

  // 0: the engine-test sprite, a small bright gem shape.
  {
    Cell c = cell(0);
    c.shape([](float x, float y) { return sdPolygon(x, y, regularPolygon(8, 8, 6.5f, 4, 0)); }, kLight);
  }
  // 3: key cap (keyboard binding); the key name is written in its middle.
  {
    Cell c = cell(3);
    c.flat([](float x, float y) { return sdBox(x, y, 8, 8, 7.5f, 7.5f, 2.5f); }, pal::ink);
    c.flat([](float x, float y) { return std::fabs(sdBox(x, y, 8, 8, 6.6f, 6.6f, 2.0f)) - 0.7f; }, kLight);
    c.flat([](float x, float y) { return sdBox(x, y, 8, 8.6f, 5.7f, 5.2f, 1.5f); }, kShadowFill);
    c.flat([](float x, float y) { return sdSegment(x, y, 4, 2.6f, 12, 2.6f, 0.45f); }, rgb(255, 255, 255, 0.8f));
  }
  // 7: the point of the score history graph.
  {
    Cell c = cell(7);
    c.shape([](float x, float y) { return sdCircle(x, y, 8, 8, 3.2f); }, kLight, 1.0f, 1.5f);
  }
  // 8: joystick hat (a direction pad).
  {
    Cell c = cell(8);
    c.shape([](float x, float y) {
      // Joining the two bars before drawing gives the cross one outline, with no ink lines where
      // they overlap.
      return sdUnion(sdBox(x, y, 8, 8, 6.5f, 2.3f, 0.8f), sdBox(x, y, 8, 8, 2.3f, 6.5f, 0.8f));
    }, kLight);
    c.flat([](float x, float y) { return sdCircle(x, y, 8, 8, 1.3f); }, kMid);
  }
  // 9: joystick axis (a stick on its base).
  {
    Cell c = cell(9);
    c.shape([](float x, float y) { return sdEllipse(x, y, 8, 12.5f, 6.5f, 2.6f); }, kMid);
    // The stick starts inside the base and ends under the ball drawn next, so neither end shows.
    c.shape([](float x, float y) { return sdSegment(x, y, 8, 12, 9.5f, 5.5f, 1.1f); }, kLight, 0.8f);
    c.shape([](float x, float y) { return sdCircle(x, y, 9.7f, 4.6f, 3.0f); }, kLight);
  }
  // 10: joystick button (a round button; its name is written in its middle).
  {
    Cell c = cell(10);
    c.flat([](float x, float y) { return sdCircle(x, y, 8, 8, 7.6f); }, pal::ink);
    c.flat([](float x, float y) { return std::fabs(sdCircle(x, y, 8, 8, 6.6f)) - 0.8f; }, kLight);
    c.flat([](float x, float y) { return sdCircle(x, y, 8, 8.5f, 5.3f); }, kShadowFill);
  }
  // 11 and 12: the display, 4:3 and widescreen.
  for (int f = 11; f <= 12; f++) {
    Cell c = cell(f);
    // Half sizes: 12 x 9.2 is about 1.30 to 1, near 4:3, and 14.6 x 7.6 is about 1.92 to 1.
    float hw = f == 11 ? 6.0f : 7.3f, hh = f == 11 ? 4.6f : 3.8f;
    c.shape([hw, hh](float x, float y) {
      float screen = sdBox(x, y, 8, 6.5f, hw, hh, 1.0f);
      float stand = sdBox(x, y, 8, 13.2f, 3.0f, 0.9f, 0.4f);
      // The neck spans y 10.1 to 12.9, overlapping both the screen and the stand. The wide screen
      // ends at 10.3, so a shorter neck could leave a gap.
      float neck = sdBox(x, y, 8, 11.5f, 1.0f, 1.4f);
      return sdUnion(screen, sdUnion(stand, neck));
    }, kLight);
    c.flat([hw, hh](float x, float y) { return sdBox(x, y, 8, 6.5f, hw - 1.6f, hh - 1.6f, 0.4f); },
           Col{0.10f, 0.14f, 0.22f, 0.85f});
    c.flat([hw](float x, float y) { return sdSegment(x, y, 8 - hw + 2.5f, 4.2f, 8 - hw + 4.5f, 4.2f, 0.5f); },
           rgb(255, 255, 255, 0.7f));
  }
  // 13: windowed; 14: full screen.
  {
    Cell c = cell(13);
    c.shape([](float x, float y) { return sdBox(x, y, 8, 8.5f, 6.3f, 5.3f, 1.0f); }, kLight);
    // Sits lower than the frame, leaving a 3.1 high title bar above it and a 0.9 border below; the
    // dot goes in that bar.
    c.flat([](float x, float y) { return sdBox(x, y, 8, 9.6f, 4.8f, 3.3f, 0.3f); }, Col{0.10f, 0.14f, 0.22f, 0.85f});
    c.flat([](float x, float y) { return sdCircle(x, y, 11.8f, 4.9f, 0.8f); }, pal::ink);
  }
  {
    Cell c = cell(14);
    c.shape([](float x, float y) { return sdBox(x, y, 8, 8, 7.0f, 7.0f, 1.0f); }, kLight);
    c.flat([](float x, float y) { return sdBox(x, y, 8, 8, 5.6f, 5.6f, 0.3f); }, Col{0.10f, 0.14f, 0.22f, 0.85f});
    for (int k = 0; k < 4; k++) {
      // Bit 0 of k picks left or right and bit 1 top or bottom, so k = 3 is the bottom right. The
      // signs mirror one triangle so that its right angle points to the outer corner.
      float sx = (k & 1) ? 1 : -1, sy = (k & 2) ? 1 : -1;
      c.flat([sx, sy](float x, float y) {
        float cx = 8 + sx * 3.6f, cy = 8 + sy * 3.6f;
        return sdPolygon(x, y, {{cx + sx * 1.4f, cy + sy * 1.4f}, {cx - sx * 1.6f, cy + sy * 1.4f},
                                {cx + sx * 1.4f, cy - sy * 1.6f}});
      }, kLight);
    }
  }
  // 18: draw every frame (a full film strip); 19: frame skip (every other
  // frame left out).
  for (int f = 18; f <= 19; f++) {
    Cell c = cell(f);
    c.shape([](float x, float y) { return sdBox(x, y, 8, 8, 7.3f, 5.6f, 0.8f); }, kMid);
    for (int k = 0; k < 3; k++) {
      // Centres are 3.6, 8 and 12.4. The outline drawn for frame 19 relies on the middle one being
      // exactly 8.
      float cx = 3.6f + 4.4f * k;
      bool skipped = f == 19 && k == 1;
      c.flat([cx](float x, float y) { return sdBox(x, y, cx, 8, 1.7f, 2.6f, 0.3f); },
             skipped ? Col{0.10f, 0.12f, 0.18f, 0.9f} : kLight);
      for (int h = 0; h < 2; h++)
        c.flat([cx, h](float x, float y) { return sdBox(x, y, cx, h ? 12.6f : 3.4f, 0.8f, 0.5f); }, pal::ink);
    }
    if (f == 19)  // the skipped frame is only outlined
      c.flat([](float x, float y) { return std::fabs(sdBox(x, y, 8.0f, 8, 1.3f, 2.2f, 0.2f)) - 0.35f; }, kLight);
  }
  // 21 and 22: the two halves of the slider track; 23: its knob.
  {
    Cell c = cell(21);
    // The box runs from x = 1 to 23 and is cut at 16, so only the left end is rounded. Cell 22
    // mirrors it, and the two meet without a seam.
    c.flat([](float x, float y) { return sdBox(x, y, 12, 8, 11.0f, 2.6f, 2.6f); }, pal::ink);
    // Outline width is 0 because the larger ink box beneath already forms the border.
    c.shape([](float x, float y) { return sdBox(x, y, 12, 8, 10.0f, 1.6f, 1.6f); }, kLight, 0, 1.2f);
  }
  {
    Cell c = cell(22);
    c.flat([](float x, float y) { return sdBox(x, y, 4, 8, 11.0f, 2.6f, 2.6f); }, pal::ink);
    c.shape([](float x, float y) { return sdBox(x, y, 4, 8, 10.0f, 1.6f, 1.6f); }, kLight, 0, 1.2f);
  }
  {
    Cell c = cell(23);
    c.shape([](float x, float y) { return sdBox(x, y, 8, 8, 3.6f, 6.0f, 1.8f); }, kLight, 1.2f, 2.0f);
    c.flat([](float x, float y) { return sdSegment(x, y, 8, 5, 8, 11, 0.5f); }, kMid);
  }
  // 24 to 29: audio drivers, a speaker numbered 1 to 6.
  for (int k = 0; k < 6; k++) {
    Cell c = cell(24 + k);
    // Odd-numbered speakers get one wave and even-numbered ones two.
    speaker(c, 1 + (k % 2));
    // Drawn after the speaker so that it covers the waves. With its ink it fills x 11..15 and y
    // 9..15, right up to the cell's edge.
    digit(c, k + 1, 12, 10);
  }
  // 63: the mouse pointer, its tip at the top-left corner of the cell.
  {
    Cell c = cell(63);
    // Built outside the lambda, which runs for many sample points, so the list is not rebuilt each
    // time.
    std::vector<Pt> arrow = {{1.2f, 1.2f}, {1.2f, 13.2f}, {4.4f, 10.2f}, {6.8f, 14.8f},
                             {9.0f, 13.8f}, {6.8f, 9.4f}, {11.2f, 9.4f}};
    c.shape([&](float x, float y) { return sdPolygon(x, y, arrow); }, kLight, 1.0f, 1.5f);
  }
  // Must stay last: im and the cells refer to s.img, which is given away here.
  out.push_back(std::move(s));
}
