/*
 * Measures and draws text with FreeType, from faces kept under short names. textInit must come
 * before textFace, and textDone releases both the faces and the library. The pixel size is set on
 * the shared face at every lookup, so no call depends on the size an earlier one used; an unknown
 * name measures 0 and draws nothing.
 */
#include "textdraw.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>

static FT_Library lib = nullptr;
static std::map<std::string, FT_Face> faces;

bool textInit() { return FT_Init_FreeType(&lib) == 0; }

void textDone() {
  // Faces go first, since FT_Done_FreeType frees any still open and would leave these handles
  // dangling.
  for (auto& f : faces) FT_Done_Face(f.second);
  faces.clear();
  if (lib) FT_Done_FreeType(lib);
  lib = nullptr;
}

bool textFace(const std::string& name, const std::string& path) {
  FT_Face f;
  if (FT_New_Face(lib, path.c_str(), 0, &f) != 0) return false;
  faces[name] = f;
  return true;
}

static FT_Face face(const std::string& name, int px) {
  auto it = faces.find(name);
  if (it == faces.end()) return nullptr;
  FT_Set_Pixel_Sizes(it->second, 0, px);
  return it->second;
}

int textWidth(const std::string& fn, int px, const std::string& s) {
  FT_Face f = face(fn, px);
  if (!f) return 0;
  long w = 0;
  for (unsigned char ch : s) {
    if (FT_Load_Char(f, ch, FT_LOAD_DEFAULT) != 0) continue;
    w += f->glyph->advance.x;
  }
  return int(w >> 6);
}

int drawText(Img& im, const std::string& fn, int px, float x, float y, const std::string& s, Col c) {
  FT_Face f = face(fn, px);
  if (!f) return 0;
  // The pen counts in 64ths of a pixel, as FreeType's advances do, so the fraction of x is carried
  // from glyph to glyph.
  long pen = long(std::lround(x * 64));
  int by = int(std::lround(y));
  for (unsigned char ch : s) {
    if (FT_Load_Char(f, ch, FT_LOAD_RENDER) != 0) continue;
    FT_GlyphSlot g = f->glyph;
    int gx = int(pen >> 6) + g->bitmap_left, gy = by - g->bitmap_top;
    for (unsigned r = 0; r < g->bitmap.rows; r++)
      for (unsigned q = 0; q < g->bitmap.width; q++) {
        float cov = g->bitmap.buffer[r * g->bitmap.pitch + q] / 255.0f;
        if (cov > 0) blendPixel(im, gx + int(q), gy + int(r), c, cov);
      }
    pen += g->advance.x;
  }
  return int((pen >> 6) - long(x));
}

void drawTextOutlined(Img& im, const std::string& fn, int px, float x, float y, const std::string& s,
                      Col c, Col outline, int ow) {
  // Coverage of the text alone, then dilated for the outline.
  Img layer(im.w, im.h);
  drawText(layer, fn, px, x, y, s, Col{1, 1, 1, 1});
  Img ol(im.w, im.h);
  for (int yy = 0; yy < im.h; yy++)
    for (int xx = 0; xx < im.w; xx++) {
      float m = 0;
      for (int dy = -ow; dy <= ow; dy++)
        for (int dx = -ow; dx <= ow; dx++) {
          // The extra ow makes the radius about ow + 0.5: for ow 2 the limit is 6, so offset (1,
          // 2) with 5 counts and (2, 2) with 8 does not.
          if (dx * dx + dy * dy > ow * ow + ow) continue;
          int sx = xx + dx, sy = yy + dy;
          if (sx < 0 || sy < 0 || sx >= im.w || sy >= im.h) continue;
          m = std::max(m, layer.at(sx, sy).a);
        }
      if (m > 0) blendPixel(im, xx, yy, outline, m);
    }
  for (int yy = 0; yy < im.h; yy++)
    for (int xx = 0; xx < im.w; xx++) {
      float a = layer.at(xx, yy).a;
      if (a > 0) blendPixel(im, xx, yy, c, a);
    }
}
