/*
 * Paints float RGBA images from distance functions and saves them as PNG. drawShape calls fillSdf
 * once for an outline and again for a lit body; fillSdf turns the distance at each pixel of its
 * box into coverage, asks the paint function for a colour and hands both to blendPixel. Distances
 * are negative inside, y grows downward, and colours stay floats with straight alpha until
 * writePng rounds them to bytes. The scaling functions return new images, while painting and
 * blitting change the one passed in.
 */
#include "canvas.h"

#include "platform/writes.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

Col rgb(int r, int g, int b, float a) { return Col{r / 255.0f, g / 255.0f, b / 255.0f, a}; }

Col mix(Col x, Col y, float t) {
  return Col{x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
             x.a + (y.a - x.a) * t};
}

Col shade(Col c, float k) {
  if (k >= 0) return Col{c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
  float m = 1 + k;
  return Col{c.r * m, c.g * m, c.b * m, c.a};
}

float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

float smoothstep(float e0, float e1, float x) {
  float t = clampf((x - e0) / (e1 - e0), 0, 1);
  return t * t * (3 - 2 * t);
}

Img::Img(int w_, int h_, Col fill) : w(w_), h(h_), px(size_t(w_) * h_, fill) {}

void blendPixel(Img& im, int x, int y, Col c, float cov) {
  if (x < 0 || y < 0 || x >= im.w || y >= im.h) return;
  float sa = clampf(c.a * cov, 0, 1);
  if (sa <= 0) return;
  Col& d = im.at(x, y);
  float oa = sa + d.a * (1 - sa);
  if (oa <= 0) {
    d = Col{0, 0, 0, 0};
    return;
  }
  d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
  d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
  d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
  d.a = oa;
}

void blit(Img& dst, const Img& src, int ox, int oy) {
  for (int y = 0; y < src.h; y++)
    for (int x = 0; x < src.w; x++) blendPixel(dst, ox + x, oy + y, src.at(x, y), 1);
}

void copyInto(Img& dst, const Img& src, int ox, int oy) {
  for (int y = 0; y < src.h; y++)
    for (int x = 0; x < src.w; x++) {
      int dx = ox + x, dy = oy + y;
      if (dx >= 0 && dy >= 0 && dx < dst.w && dy < dst.h) dst.at(dx, dy) = src.at(x, y);
    }
}

Img scaleUp(const Img& src, int k) {
  Img out(src.w * k, src.h * k);
  for (int y = 0; y < out.h; y++)
    for (int x = 0; x < out.w; x++) out.at(x, y) = src.at(x / k, y / k);
  return out;
}

Img scaleDown(const Img& src, int k) {
  // Integer division drops the remainder: a width of 10 at k = 3 gives 3, and the last source
  // column is not read.
  Img out(src.w / k, src.h / k);
  for (int y = 0; y < out.h; y++)
    for (int x = 0; x < out.w; x++) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < k; j++)
        for (int i = 0; i < k; i++) {
          const Col& c = src.at(x * k + i, y * k + j);
          // Weighting by alpha keeps clear pixels from adding colour: one opaque red pixel among
          // three clear ones averages to pure red at alpha 0.25.
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      Col o{0, 0, 0, a / (k * k)};
      if (a > 0) o = Col{r / a, g / a, b / a, a / (k * k)};
      out.at(x, y) = o;
    }
  return out;
}

void fillSdf(Img& im, const Sdf& s, const Paint& p, int x0, int y0, int x1, int y1) {
  // Only the x range selects the whole image; an empty y range beside a valid x range paints
  // nothing.
  if (x1 <= x0) {
    x0 = 0;
    y0 = 0;
    x1 = im.w;
    y1 = im.h;
  }
  for (int y = std::max(0, y0); y < std::min(im.h, y1); y++)
    for (int x = std::max(0, x0); x < std::min(im.w, x1); x++) {
      float fx = x + 0.5f, fy = y + 0.5f;
      float d = s(fx, fy);
      // A ramp one pixel wide, centred on the edge: d = -0.5 is full, 0 is half and 0.5 is none.
      float cov = clampf(0.5f - d, 0, 1);
      if (cov <= 0) continue;
      blendPixel(im, x, y, p(fx, fy, d), cov);
    }
}

void fillSdf(Img& im, const Sdf& s, Col c, int x0, int y0, int x1, int y1) {
  fillSdf(im, s, [c](float, float, float) { return c; }, x0, y0, x1, y1);
}

void drawShape(Img& im, const Sdf& s, const Style& st, int x0, int y0, int x1, int y1) {
  float ow = st.ow;
  // Subtracting ow grows the shape by ow pixels. This goes first so that the body covers all but
  // the rim; a caller's box must leave room for it.
  if (ow > 0) fillSdf(im, [&](float x, float y) { return s(x, y) - ow; }, st.outline, x0, y0, x1, y1);
  Style S = st;
  fillSdf(
      im, s,
      [&](float x, float y, float d) {
        // Surface normal from the distance gradient; light comes from the upper left.
        const float e = 0.5f;
        // Central differences one pixel apart cost four more calls to s for each covered pixel.
        float gx = s(x + e, y) - s(x - e, y);
        float gy = s(x, y + e) - s(x, y - e);
        float len = std::sqrt(gx * gx + gy * gy);
        float lit = 0;
        // Cosine between the outward normal and the upper left: (-0.707, -0.707) gives 1. Where
        // the gradient vanishes, as at a circle's centre, lit stays 0 and the body colour is
        // unchanged.
        if (len > 1e-6f) lit = (-gx - gy) / (len * 1.41421356f);  // -1..1
        float edge = 1 - smoothstep(0, S.bev, -d);               // 1 at the rim
        float k = lit * edge * S.light;
        // The gradient points outward, so a rim facing the upper left has
        // negative gx, gy and is lit; the opposite rim is shadowed.
        Col c = shade(S.body, k);
        return c;
      },
      x0, y0, x1, y1);
}

float sdCircle(float x, float y, float cx, float cy, float r) {
  return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r;
}

// hw and hh are half sizes that already include the rounding. With hw = 10 and rad = 2, a point 13
// right of the centre has qx = 5, and 5 - 2 leaves a distance of 3.
float sdBox(float x, float y, float cx, float cy, float hw, float hh, float rad) {
  float qx = std::fabs(x - cx) - hw + rad, qy = std::fabs(y - cy) - hh + rad;
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rad;
}

float sdSegment(float x, float y, float ax, float ay, float bx, float by, float r) {
  float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  float dd = dx * dx + dy * dy;
  // Clamping t to the ends makes round caps; a segment of no length becomes a circle of radius r.
  float t = dd > 0 ? clampf((px * dx + py * dy) / dd, 0, 1) : 0;
  float ex = px - dx * t, ey = py - dy * t;
  return std::sqrt(ex * ex + ey * ey) - r;
}

float sdEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  // Approximation good enough for sprites: scaled circle distance.
  float nx = (x - cx) / rx, ny = (y - cy) / ry;
  float k = std::sqrt(nx * nx + ny * ny);
  float gx = nx / rx, gy = ny / ry;
  float g = std::sqrt(gx * gx + gy * gy);
  if (g < 1e-6f) return -std::min(rx, ry);
  // Exact on the axes: rx = 10 and a point 12 to the right give k = 1.2, g = 0.12 and a distance
  // of 2.
  return (k - 1) * k / g;
}

float sdPolygon(float x, float y, const std::vector<Pt>& v) {
  size_t n = v.size();
  float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
  float s = 1;
  // j starts at the last vertex so that the closing edge is included. d holds the squared distance
  // until the return. The list must not be empty, and neighbouring vertices must differ because
  // the edge length is a divisor.
  for (size_t i = 0, j = n - 1; i < n; j = i, i++) {
    float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
    float wx = x - v[i].x, wy = y - v[i].y;
    float t = clampf((wx * ex + wy * ey) / (ex * ex + ey * ey), 0, 1);
    float bx = wx - ex * t, by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    // Each edge crossing the point's row on one side flips the sign, so winding does not matter.
    // Pairing >= with < keeps a vertex exactly on the row from being counted twice.
    bool c1 = y >= v[i].y, c2 = y < v[j].y, c3 = ex * wy > ey * wx;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

std::vector<Pt> regularStar(float cx, float cy, float r1, float r2, int n, float rotDeg) {
  std::vector<Pt> p;
  // Tips at r1 alternate with notches at r2, clockwise from straight up: n = 5 gives ten points 36
  // degrees apart.
  for (int i = 0; i < 2 * n; i++) {
    float a = (rotDeg + i * 180.0f / n) * 3.14159265f / 180.0f;
    float r = (i % 2 == 0) ? r1 : r2;
    p.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
  }
  return p;
}

std::vector<Pt> regularPolygon(float cx, float cy, float r, int n, float rotDeg) {
  std::vector<Pt> p;
  for (int i = 0; i < n; i++) {
    float a = (rotDeg + i * 360.0f / n) * 3.14159265f / 180.0f;
    p.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
  }
  return p;
}

static unsigned char to8(float v) {
  int i = int(std::lround(clampf(v, 0, 1) * 255.0f));
  return (unsigned char)i;
}

bool writePng(const std::string& path, const Img& im, bool withAlpha, int level) {
  FILE* f = OpenStreamForWriting(path);
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    std::fclose(f);
    return false;
  }
  // libpng reports errors by jumping back here, so this has to be set before the writing calls
  // that follow.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_compression_level(png, level);
  int ch = withAlpha ? 4 : 3;
  png_set_IHDR(png, info, im.w, im.h, 8, withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<unsigned char> row(size_t(im.w) * ch);
  for (int y = 0; y < im.h; y++) {
    for (int x = 0; x < im.w; x++) {
      const Col& c = im.at(x, y);
      unsigned char* p = &row[size_t(x) * ch];
      if (withAlpha && c.a <= 0) {
        p[0] = p[1] = p[2] = p[3] = 0;  // fully clear pixels carry no colour
        continue;
      }
      p[0] = to8(c.r);
      p[1] = to8(c.g);
      p[2] = to8(c.b);
      if (withAlpha) p[3] = to8(c.a);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only at fclose, so its result decides success too.
  return std::fclose(f) == 0;
}
