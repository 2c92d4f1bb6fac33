// The contact sheet: every picture and every frame on a dark and a light
// ground, labelled, plus previews at the sizes and tints the game uses.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assets.h"
#include "textdraw.h"

namespace {

// These leave two columns of (2700 - 3 * 12) / 2 = 1332 pixels, the dark ground on the left and
// the light one on the right.
constexpr int kWidth = 2700, kGap = 12, kLabel = 12, kTitle = 26;
const Col kDark = rgb(28, 28, 38), kLight = rgb(214, 214, 222);

// Bilinear resample to w x h (premultiplied), with an optional tint.
Img resample(const Img& src, int sx, int sy, int sw, int sh, int w, int h, Col tint = Col{1, 1, 1, 1}) {
  Img out(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      // Average a 3 x 3 set of bilinear taps, enough for shrinking to a third.
      float r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < 3; j++)
        for (int i = 0; i < 3; i++) {
          // Taps sit at 1/6, 3/6 and 5/6 of the target pixel, mapped into the source window; the
          // final -0.5 moves from pixel edges to pixel centres. At equal size the taps fall at
          // -1/3, 0 and 1/3, so a pixel keeps 7/9 of its weight along each axis and the copy is
          // slightly soft.
          float fx = sx + (x + (i + 0.5f) / 3) * sw / w - 0.5f, fy = sy + (y + (j + 0.5f) / 3) * sh / h - 0.5f;
          int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
          float tx = fx - x0, ty = fy - y0;
          for (int q = 0; q < 4; q++) {
            // Bit 0 of q picks the column and bit 1 the row. Clamping to the window, not to the
            // whole image, keeps neighbouring cells of a sheet from bleeding in.
            int px = std::clamp(x0 + (q & 1), sx, sx + sw - 1), py = std::clamp(y0 + (q >> 1), sy, sy + sh - 1);
            float wgt = ((q & 1) ? tx : 1 - tx) * ((q >> 1) ? ty : 1 - ty);
            const Col& c = src.at(px, py);
            r += c.r * c.a * wgt;
            g += c.g * c.a * wgt;
            b += c.b * c.a * wgt;
            a += c.a * wgt;
          }
        }
      a /= 9;
      // Dividing by a undoes the alpha weighting. The tint changes colour only, its alpha is not
      // used, and pixels with no alpha stay clear.
      if (a > 0) out.at(x, y) = Col{r / 9 / a * tint.r, g / 9 / a * tint.g, b / 9 / a * tint.b, a};
    }
  return out;
}


// A cell size of 0 means the whole image is one frame. Frames run left to right, then down: with 4
// columns, f = 5 is column 1, row 1. f is not checked against the sheet.
Img frameOf(const Sheet& s, int f) {
  int cw = s.cw ? s.cw : s.img.w, ch = s.ch ? s.ch : s.img.h, cols = s.img.w / cw;
  Img out(cw, ch);
  for (int y = 0; y < ch; y++)
    for (int x = 0; x < cw; x++) out.at(x, y) = s.img.at((f % cols) * cw + x, (f / cols) * ch + y);
  return out;
}

// Turned clockwise by k quarter turns (square frames).
Img turn(const Img& src, int k) {
  Img out = src;
  for (int i = 0; i < (k & 3); i++) {
    Img t(out.h, out.w);
    // The top-left pixel (0, 0) lands at (h - 1, 0), the top right, which makes one clockwise
    // step; width and height swap each time.
    for (int y = 0; y < out.h; y++)
      for (int x = 0; x < out.w; x++) t.at(out.h - 1 - y, x) = out.at(x, y);
    out = t;
  }
  return out;
}

// Works on its own copy, so the caller's picture is untouched. Unlike the tint in resample, this
// one scales alpha as well.
Img tinted(Img im, Col t) {
  for (Col& c : im.px) {
    c.r *= t.r;
    c.g *= t.g;
    c.b *= t.b;
    c.a *= t.a;
  }
  return im;
}

// Draws src over dst treating pure black as clear when the picture has no
// alpha channel, like the game's masked flag.
void blitMasked(Img& dst, const Img& src, int ox, int oy, bool rgbOnly) {
  for (int y = 0; y < src.h; y++)
    for (int x = 0; x < src.w; x++) {
      Col c = src.at(x, y);
      // Only exact zero counts as clear, so a near black of 1/255 is still drawn.
      if (rgbOnly && c.r == 0 && c.g == 0 && c.b == 0) continue;
      blendPixel(dst, ox + x, oy + y, c, 1);
    }
}

// A small cave as the game draws it, with a darkness variant beside it.
Img scene(const std::vector<Sheet>& sheets, bool darkened) {
  // A name that is not found falls back to the first sheet, so the list must not be empty.
  auto find = [&](const std::string& f) -> const Sheet& {
    for (const Sheet& s : sheets)
      if (s.file == f) return s;
    return sheets.front();
  };
  // One character per 64-pixel cell. '2' takes the level colour at a quarter, '1' the full level
  // colour and any other character the floor colour; some letters then add a picture on top. The X
  // only marks where the box goes: the box is placed by its own coordinates further down, so the
  // two must be moved together.
  const char* rows[7] = {"222222222222", "2111b1111c12", "21g0001aaa12", "2100e0000012", "21d0X00g0112",
                         "211f1110T012", "222222222222"};
  const Col level = rgb(225, 150, 75), floor = rgb(150 / 2, 75 / 2, 0);
  Img out(12 * 64, 7 * 64, rgb(0, 0, 0));
  const Sheet &gr = find("237/gritty.png"), &g2 = find("237/gritty2.png"), &g3 = find("237/gritty3.png"),
              &g4 = find("237/gritty4.png"), &badges = find("237/badges.png"), &gem = find("237/gem.png");
  for (int x = 11; x >= 0; x--)
    for (int y = 6; y >= 0; y--) {
      char c = rows[y][x];
      // Frame and rotation depend on the cell alone, so both scenes get the same ground. Cell (3,
      // 2) takes frame 12 + 20 = 32 turned once. Frames come out even, from 0 to 62.
      int fr = (4 * x + 10 * y) % 64, rot = (x + y) % 4, sx = x * 64, sy = y * 64;
      Img base = turn(frameOf(gr, fr), rot);
      if (c == '2') blitMasked(out, tinted(base, Col{level.r / 4, level.g / 4, level.b / 4, 1}), sx, sy, true);
      else if (c == '1') blitMasked(out, tinted(base, level), sx, sy, true);
      else blitMasked(out, tinted(base, floor), sx, sy, true);
      if (c == 'a') blit(out, tinted(turn(frameOf(g2, fr), rot), level), sx, sy);
      if (c == 'd') blit(out, tinted(turn(frameOf(g3, fr), rot), level), sx, sy);
      if (c == 'f') blit(out, tinted(turn(frameOf(g4, fr), rot), level), sx, sy);
      if (c == 'g') blit(out, turn(frameOf(gem, 0), rot), sx + 16, sy + 16);
      if (c == 'b') blit(out, frameOf(badges, 2), sx, sy);
      if (c == 'c') blit(out, frameOf(badges, 0), sx, sy);
      // Column 3, row 2 of the badge sheet, halved to 32 pixels; the offset of 16 centres it in
      // the cell.
      if (c == 'T') blit(out, tinted(resample(badges.img, 3 * 64, 2 * 64, 64, 64, 32, 32), rgb(160, 255, 160)), sx + 16, sy + 16);
      if (c == '1') blitMasked(out, tinted(base, Col{0, 0, 0, 0.1f}), sx + 6, sy + 6, true);
    }
  const Sheet &box = find("237/boxes.png"), &marks = find("237/boxesb.png");
  blit(out, frameOf(box, 0), 4 * 64, 4 * 64);
  // The marks form a 4 x 4 grid of 16-pixel cells over the box: k = 6 goes to column 2, row 1, an
  // offset of (32, 16).
  for (int k : {0, 5, 6, 2}) blit(out, frameOf(marks, k), 4 * 64 + (k % 4) * 16, 4 * 64 + (k / 4) * 16);
  blit(out, frameOf(box, 7), 9 * 64, 3 * 64);
  for (int t = 1; t <= 5; t++) {
    const Sheet& e = find("237/b" + std::to_string(t) + ".png");
    // The enemies end up in cells (5, 2), (6, 3) and (7, 2) for t = 1 to 3, and in (5, 1) and (6,
    // 1) for 4 and 5. The extra 8 centres a 48-pixel picture in its 64-pixel cell.
    int ex = (t + 4) * 64 - 64 * (t > 3 ? 5 : 0) + 8, ey = (t > 3 ? 1 : 3) * 64 + 8;
    if (t > 3) ex = (t == 4 ? 5 : 6) * 64 + 8;
    if (t <= 3) ex = (4 + t) * 64 + 8, ey = 2 * 64 + 8 + (t == 2 ? 64 : 0);
    blit(out, resample(e.img, 0, 0, 32, 32, 48, 48), ex, ey);
    std::string hp = std::to_string(t == 5 ? 25 : t * 5);
    int w = textWidth("condensed", 30, hp);
    // Half the text width is taken off to centre the number. The ink copy, one pixel right and
    // down, has to come first to lie behind the white one as a shadow.
    drawText(out, "condensed", 30, ex + 25 - w / 2.0f, ey + 35, hp, pal::ink);
    drawText(out, "condensed", 30, ex + 24 - w / 2.0f, ey + 34, hp, pal::white);
  }
  const Sheet &water = find("237/water.png"), &flame = find("237/flame.png");
  blit(out, tinted(frameOf(water, 0), rgb(50, 150, 255)), 6 * 64, 4 * 64 + 16);
  blit(out, tinted(resample(flame.img, 0, 0, 32, 32, 48, 48), rgb(255, 150, 50)), 7 * 64, 4 * 64 + 8);
  const Sheet& hud = find("237/boxes.png");
  // The negative offsets push the picture partly off the scene, and blendPixel drops what falls
  // outside.
  blit(out, frameOf(hud, 2), -10, -10);
  blit(out, frameOf(hud, 3), -10, 40);
  drawText(out, "condensed", 32, 50, 36, "100", rgb(80, 255, 80));
  drawText(out, "condensed", 32, 50, 86, "85", rgb(80, 255, 80));
  if (darkened) {
    const Sheet& d = find("237/dark.png");
    // Enlarged 3.2 times, with 819 being half of 1638, so its middle sits on the top-left corner
    // of the box's cell. It spans -563 to 1075 on both axes and so reaches every edge of the 768 x
    // 448 scene.
    Img big = resample(d.img, 0, 0, 512, 512, 1638, 1638);
    blit(out, big, 4 * 64 - 819, 4 * 64 - 819);
  }
  return out;
}

// Where and how large one sheet is drawn: cw and ch are the source cell, dw and dh the drawn one,
// cols and rows the grid on the contact sheet. s points into the caller's list, which must not be
// resized while blocks are in use.
struct Block {
  const Sheet* s;
  int cw, ch, frames, cols, rows;
  float scale;
  int dw, dh, height;
};

Block layout(const Sheet& s) {
  Block b{&s, s.cw ? s.cw : s.img.w, s.ch ? s.ch : s.img.h, s.frames, 0, 0, 1, 0, 0, 0};
  int big = std::max(b.cw, b.ch);
  // Small cells are enlarged to stay readable: 8 becomes 32, 16 becomes 48 and 32 becomes 64.
  // Cells above 256 are halved.
  b.scale = big <= 8 ? 4 : big <= 16 ? 3 : big <= 32 ? 2 : big <= 256 ? 1 : 0.5f;
  b.dw = int(b.cw * b.scale);
  b.dh = int(b.ch * b.scale);
  int half = (kWidth - 3 * kGap) / 2;
  // For 64 frames of 64 pixels, 1332 / 76 gives 17 columns; rounding up gives 4 rows, and the
  // height is 26 + 4 * 88 + 12 = 390. A cell wider than the column still gets one.
  b.cols = std::max(1, std::min(b.frames, half / (b.dw + kGap)));
  b.rows = (b.frames + b.cols - 1) / b.cols;
  b.height = kTitle + b.rows * (b.dh + kGap + kLabel) + kGap;
  return b;
}

void drawFrames(Img& sheet, const Block& b, int x0, int y0, Col ground, Col ink) {
  int half = (kWidth - 3 * kGap) / 2;
  // y0 lies below the title, so the panel is shorter than the block by kTitle. Passing the bounds
  // saves testing the whole sheet.
  fillSdf(sheet, [&](float x, float y) { return sdBox(x, y, x0 + half / 2.0f, y0 + (b.height - kTitle) / 2.0f, half / 2.0f, (b.height - kTitle) / 2.0f); },
          ground, x0, y0, x0 + half, y0 + b.height - kTitle);
  for (int f = 0; f < b.frames; f++) {
    int cx = x0 + kGap / 2 + (f % b.cols) * (b.dw + kGap), cy = y0 + kGap / 2 + (f / b.cols) * (b.dh + kGap + kLabel);
    // Columns in the source picture, not to be confused with b.cols, the columns drawn here.
    int cols = b.s->img.w / b.cw;
    Img fr = resample(b.s->img, (f % cols) * b.cw, (f / cols) * b.ch, b.cw, b.ch, b.dw, b.dh);
    if (b.scale >= 2) {
      // Nearest-neighbour for small cells, to show their pixels.
      int k = int(b.scale);
      Img src(b.cw, b.ch);
      for (int y = 0; y < b.ch; y++)
        for (int x = 0; x < b.cw; x++) src.at(x, y) = b.s->img.at((f % cols) * b.cw + x, (f / cols) * b.ch + y);
      fr = scaleUp(src, k);
    }
    blit(sheet, fr, cx, cy);
    if (b.frames > 1) drawText(sheet, "ui", 10, float(cx), float(cy + b.dh + 10), std::to_string(f), ink);
  }
}

void previews(Img& sheet, const std::vector<Sheet>& sheets, int y0) {
  // Here a missing sheet gives null and its preview is left out, unlike the lookup in scene.
  auto find = [&](const std::string& f) -> const Sheet* {
    for (const Sheet& s : sheets)
      if (s.file == f) return &s;
    return nullptr;
  };
  drawText(sheet, "ui", 16, kGap, y0 + 18, "Previews at game size: badges at 0.28 (score panel), teleport marker at 0.5 in (160,255,160), enemies at 1.5 on dirt", pal::white);
  int y = y0 + kTitle;
  for (int g = 0; g < 2; g++) {
    // The panels start at 12 and 1356, in line with the two columns of the frames above.
    int x0 = kGap + g * ((kWidth - kGap) / 2);
    Col ground = g ? kLight : kDark;
    fillSdf(sheet, [&](float x, float yy) { return sdBox(x, yy, x0 + 660.0f, y + 50.0f, 660, 50); }, ground, x0, y, x0 + 1320, y + 100);
    const Sheet* badges = find("237/badges.png");
    for (int k = 0; k < 16 && badges; k++) {
      // 64 to 18 pixels is the 0.28 of the caption; 16 icons at a step of 20 end before the marker
      // at 360.
      Img ic = resample(badges->img, (k % 4) * 64, (k / 4) * 64, 64, 64, 18, 18);
      blit(sheet, ic, x0 + 10 + k * 20, y + 10);
    }
    const Sheet* gritty = find("237/gritty.png");
    for (int k = 0; k < 16 && badges && gritty; k += 1) {
      // Badge slot 12 as the teleport marker over a floor tile.
      if (k != 11) continue;
      Img floor = resample(gritty->img, 0, 0, 64, 64, 64, 64, rgb(100, 70, 50));
      blit(sheet, floor, x0 + 360, y + 10);
      // Slot 12 counted from one is index 11, which is column 3, row 2. 376 is 360 + 16, centring
      // the marker on its tile.
      Img mk = resample(badges->img, 3 * 64, 2 * 64, 64, 64, 32, 32, rgb(160, 255, 160));
      blit(sheet, mk, x0 + 376, y + 26);
    }
    for (int t = 1; t <= 5; t++) {
      const Sheet* e = find("237/b" + std::to_string(t) + ".png");
      if (!e || !gritty) continue;
      Img floor = resample(gritty->img, 128, 0, 64, 64, 64, 64, rgb(110, 80, 60));
      // Tiles are 64 wide at a step of 74, so the fifth ends at 810, clear of the box at 840.
      int ex = x0 + 450 + (t - 1) * 74;
      blit(sheet, floor, ex, y + 10);
      blit(sheet, resample(e->img, 0, 0, 32, 32, 48, 48), ex + 8, y + 18);
      std::string hp = std::to_string(t == 5 ? 25 : t * 5);
      int w = textWidth("condensed", 30, hp);
      drawText(sheet, "condensed", 30, ex + 32 - w / 2.0f + 1, y + 54 + 1, hp, pal::ink);
      drawText(sheet, "condensed", 30, ex + 32 - w / 2.0f, y + 54, hp, pal::white);
    }
    // The box with every badge mark worn.
    const Sheet* box = find("237/boxes.png");
    const Sheet* marks = find("237/boxesb.png");
    if (box && marks) {
      // The marks are composited onto a private copy of the box; the bare box is drawn beside it
      // for comparison.
      Img b(64, 64);
      copyInto(b, resample(box->img, 0, 0, 64, 64, 64, 64), 0, 0);
      for (int k = 0; k < 16; k++) {
        Img m(16, 16);
        for (int yy = 0; yy < 16; yy++)
          for (int xx = 0; xx < 16; xx++) m.at(xx, yy) = marks->img.at((k % 4) * 16 + xx, (k / 4) * 16 + yy);
        blit(b, m, (k % 4) * 16, (k / 4) * 16);
      }
      blit(sheet, b, x0 + 840, y + 10);
      blit(sheet, resample(box->img, 0, 0, 64, 64, 64, 64), x0 + 920, y + 10);
    }
  }
}

// Consecutive single pictures share one row: each is shown on both grounds
// with its name under it.
struct Row {
  // Never empty. A row that is not a group holds exactly one block.
  std::vector<Block> items;
  bool group = false;
  int height = 0;
};

void drawGroup(Img& sheet, const Row& r, int y) {
  int half = (kWidth - 3 * kGap) / 2;
  for (int g = 0; g < 2; g++) {
    int x0 = kGap + g * (half + kGap);
    Col ground = g ? kLight : kDark, ink = g ? rgb(40, 40, 50) : rgb(200, 200, 210);
    fillSdf(sheet, [&](float x, float yy) { return sdBox(x, yy, x0 + half / 2.0f, y + r.height / 2.0f, half / 2.0f, r.height / 2.0f); },
            ground, x0, y, x0 + half, y + r.height);
    int x = x0 + kGap;
    for (const Block& b : r.items) {
      Img fr = resample(b.s->img, 0, 0, b.cw, b.ch, b.dw, b.dh);
      blit(sheet, fr, x, y + kGap);
      char info[120];
      // Shows the name after the first slash. Without a slash, find returns npos, and adding 1
      // wraps to 0, so the full name is shown.
      std::snprintf(info, sizeof info, "%s %dx%d", b.s->file.c_str() + b.s->file.find('/') + 1, b.s->img.w, b.s->img.h);
      drawText(sheet, "ui", 10, float(x), float(y + kGap + b.dh + 11), info, ink);
      // This advance must match itemWidth in writeContactSheet, or a row judged to fit could run
      // past its panel.
      x += std::max(b.dw, textWidth("ui", 10, info)) + 2 * kGap;
    }
  }
}

}  // namespace

// Packs the sheets into rows, adds up the height, then creates the image and draws in the same
// order. The list must not be empty, because scene falls back to its first entry.
bool writeContactSheet(const std::string& path, const std::vector<Sheet>& sheets) {
  std::vector<Row> rows;
  int h = kGap;
  for (const Sheet& s : sheets) {
    Block b = layout(s);
    bool single = s.frames == 1 && b.dw <= 300;
    auto itemWidth = [](const Block& k) {
      char info[120];
      std::snprintf(info, sizeof info, "%s %dx%d", k.s->file.c_str() + k.s->file.find('/') + 1, k.s->img.w, k.s->img.h);
      return std::max(k.dw, textWidth("ui", 10, info)) + 2 * kGap;
    };
    int used = kGap;
    if (!rows.empty() && rows.back().group)
      for (const Block& k : rows.back().items) used += itemWidth(k);
    bool fits = used + itemWidth(b) <= (kWidth - 3 * kGap) / 2;
    // Only the last row is considered, so a sheet with several frames or a wide one ends the group
    // and the order of the list is kept. A picture too wide to join starts a row of its own.
    if (single && fits && !rows.empty() && rows.back().group) {
      rows.back().items.push_back(b);
    } else {
      Row r;
      r.group = single;
      r.items.push_back(b);
      rows.push_back(r);
    }
  }
  for (Row& r : rows) {
    if (r.group) {
      int dh = 0;
      for (const Block& b : r.items) dh = std::max(dh, b.dh);
      r.height = dh + 2 * kGap + kLabel;
    } else {
      r.height = r.items[0].height;
    }
    // A block's height already ends in a gap, while a group's does not. The drawing loop below
    // must advance by the same amounts.
    h += r.height + (r.group ? kGap : 0);
  }
  // Previews take 26 + 110, then the scenes take a title of 26, 448 for seven cells and a gap of
  // 12: 622 in all.
  int previewH = kTitle + 110 + kTitle + 7 * 64 + kGap;
  h += previewH;
  // The fill is opaque, so writing the sheet without alpha loses nothing.
  Img sheet(kWidth, h, rgb(60, 60, 72));
  int y = kGap;
  for (const Row& r : rows) {
    if (r.group) {
      drawGroup(sheet, r, y);
      y += r.height + kGap;
      continue;
    }
    const Block& b = r.items[0];
    char info[200];
    std::snprintf(info, sizeof info, "%s   %d x %d   cell %d x %d   %d frame%s   %s", b.s->file.c_str(), b.s->img.w,
                  b.s->img.h, b.cw, b.ch, b.frames, b.frames == 1 ? "" : "s", b.s->alpha ? "RGBA" : "RGB");
    drawText(sheet, "ui", 16, kGap, y + 18, info, pal::white);
    int half = (kWidth - 3 * kGap) / 2;
    drawFrames(sheet, b, kGap, y + kTitle, kDark, rgb(200, 200, 210));
    drawFrames(sheet, b, 2 * kGap + half, y + kTitle, kLight, rgb(40, 40, 50));
    y += b.height;
  }
  previews(sheet, sheets, y);
  y += kTitle + 110;
  drawText(sheet, "ui", 16, kGap, y + 18, "A cave as the game draws it (level colour 225,150,75), and on a Sunday under dark.png", pal::white);
  blit(sheet, scene(sheets, false), kGap, y + kTitle);
  blit(sheet, scene(sheets, true), 2 * kGap + 12 * 64, y + kTitle);
  return writePng(path, sheet, false, 2);
}
