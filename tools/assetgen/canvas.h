// Float RGBA canvas with signed-distance shape painting and PNG output.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Col {
  float r = 0, g = 0, b = 0, a = 1;
};

Col rgb(int r, int g, int b, float a = 1.0f);
Col mix(Col x, Col y, float t);
Col shade(Col c, float k);  // k > 0 lightens toward white, k < 0 darkens

struct Img {
  int w = 0, h = 0;
  std::vector<Col> px;  // straight (not premultiplied) alpha
  Img() = default;
  Img(int w_, int h_, Col fill = Col{0, 0, 0, 0});
  Col& at(int x, int y) { return px[y * w + x]; }
  const Col& at(int x, int y) const { return px[y * w + x]; }
};

// Alpha-composites c over the pixel, scaled by coverage cov (0..1).
void blendPixel(Img& im, int x, int y, Col c, float cov);
// Copies src over dst with its top-left corner at (ox, oy), alpha-composited.
void blit(Img& dst, const Img& src, int ox, int oy);
// Same, but sets the pixels (no compositing).
void copyInto(Img& dst, const Img& src, int ox, int oy);
// Nearest or box-filtered scaled copy (integer factor up or down).
Img scaleUp(const Img& src, int k);
Img scaleDown(const Img& src, int k);

// A shape is a signed distance in pixels: negative inside.
using Sdf = std::function<float(float, float)>;
// Colour of a shape's pixel given its position and distance to the edge.
using Paint = std::function<Col(float, float, float)>;

// Paints every pixel in the box [x0,x1)x[y0,y1) (whole image when x1 <= x0)
// with anti-aliased coverage from the distance.
void fillSdf(Img& im, const Sdf& s, const Paint& p, int x0 = 0, int y0 = 0,
             int x1 = 0, int y1 = 0);
void fillSdf(Img& im, const Sdf& s, Col c, int x0 = 0, int y0 = 0, int x1 = 0,
             int y1 = 0);

// The house style of every sprite: a dark outline of width ow around the
// shape, a body lit from the upper left with a bevel of width bev.
struct Style {
  Col body;
  Col outline = Col{0.08f, 0.06f, 0.10f, 1};
  float ow = 1.5f;
  float bev = 3.0f;
  float light = 0.35f;  // strength of the bevel light and shadow
};
void drawShape(Img& im, const Sdf& s, const Style& st, int x0 = 0, int y0 = 0,
               int x1 = 0, int y1 = 0);

// Distance primitives.
float sdCircle(float x, float y, float cx, float cy, float r);
float sdBox(float x, float y, float cx, float cy, float hw, float hh, float rad = 0);
float sdSegment(float x, float y, float ax, float ay, float bx, float by, float r);
float sdEllipse(float x, float y, float cx, float cy, float rx, float ry);
struct Pt {
  float x, y;
};
float sdPolygon(float x, float y, const std::vector<Pt>& p);
std::vector<Pt> regularStar(float cx, float cy, float r1, float r2, int n, float rotDeg);
std::vector<Pt> regularPolygon(float cx, float cy, float r, int n, float rotDeg);

inline float sdUnion(float a, float b) { return a < b ? a : b; }
inline float sdCut(float a, float b) { return a > -b ? a : -b; }
inline float sdInter(float a, float b) { return a > b ? a : b; }
float smoothstep(float e0, float e1, float x);
float clampf(float v, float lo, float hi);

// Writes an 8-bit PNG; RGB when withAlpha is false. Returns false on error.
bool writePng(const std::string& path, const Img& im, bool withAlpha, int level = 6);
