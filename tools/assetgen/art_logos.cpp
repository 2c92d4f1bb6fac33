// logo.png (the author's logo) and Brindleway.png (the community logo). Both
// stand on the blue stripes of the splash at scale 1.5 and on the dark blue
// closing screen at scale 0.5, so they carry their own outline and alpha.
#include <cmath>

#include "assets.h"
#include "noise.h"
#include "textdraw.h"

static void centredText(Img& im, const std::string& face, int px, float cx, float baseline, const std::string& s,
                        Col c, int ow) {
  int w = textWidth(face, px, s);
  drawTextOutlined(im, face, px, cx - w / 2.0f, baseline, s, c, pal::ink, ow);
}

static Sheet authorLogo() {
  Sheet s;
  s.file = "Common/logo.png";
  s.img = Img(400, 320);
  Img& im = s.img;
  const float cx = 200, cy = 118;
  // A gold hexagon medallion with a lantern flame: the maker's mark.
  auto hex = regularPolygon(cx, cy, 104, 6, 30);
  auto hexIn = regularPolygon(cx, cy, 84, 6, 30);
  drawShape(im, [&](float x, float y) { return sdPolygon(x, y, hex) - 6; }, Style{pal::gold, pal::ink, 5, 10, 0.5f});
  fillSdf(im, [&](float x, float y) { return sdPolygon(x, y, hexIn); },
          [&](float, float y, float) { return mix(rgb(30, 44, 110), rgb(12, 16, 48), clampf((y - 40) / 160, 0, 1)); });
  // Stars in the field.
  Rng r(7);
  for (int i = 0; i < 26; i++) {
    float x = r.range(cx - 70, cx + 70), y = r.range(cy - 70, cy + 60), rad = r.range(0.8f, 2.0f);
    fillSdf(im, [&](float px, float py) { return sdInter(sdCircle(px, py, x, y, rad), sdPolygon(px, py, hexIn) + 6); },
            rgb(255, 244, 210, r.range(0.5f, 1.0f)));
  }
  // A bold "O" ring with a flame inside it.
  drawShape(im, [&](float x, float y) { return std::fabs(sdCircle(x, y, cx, cy, 50)) - 12; },
            Style{pal::white, pal::ink, 3, 6, 0.35f});
  auto flame = [&](float x, float y, float sc) {
    float u = (x - cx) / sc, v = (y - cy - 6) / sc;
    float body = sdCircle(u, v, 0, 0.3f, 0.55f);
    float tip = sdPolygon(u, v, {{-0.52f, 0.2f}, {0.1f, -1.05f}, {0.52f, 0.22f}});
    return sdUnion(body, tip) * sc;
  };
  drawShape(im, [&](float x, float y) { return flame(x, y, 30); }, Style{pal::orange, pal::ink, 3, 7, 0.45f});
  fillSdf(im, [&](float x, float y) { return flame(x, y + 8, 15); }, pal::yellow);
  // The name.
  centredText(im, "display", 62, cx, 286, "OSTRAVEL", pal::white, 5);
  centredText(im, "condensed", 30, cx, 314, "HOMEBREW  GAMES", pal::gold, 3);
  return s;
}

static Sheet communityLogo() {
  Sheet s;
  s.file = "Common/Brindleway.png";
  s.img = Img(416, 352);
  Img& im = s.img;
  const float cx = 208, cy = 136, R = 118;
  // A round window onto a road winding over green hills.
  fillSdf(im, [&](float x, float y) { return sdCircle(x, y, cx, cy, R + 7); }, pal::ink);
  fillSdf(im, [&](float x, float y) { return sdCircle(x, y, cx, cy, R); },
          [&](float x, float y, float) {
            float t = clampf((y - (cy - R)) / (2 * R), 0, 1);
            Col sky = mix(rgb(120, 200, 255), rgb(255, 214, 150), t * 1.6f > 1 ? 1 : t * 1.6f);
            float hillFar = cy + 10 + 18 * std::sin((x - cx) * 0.035f);
            float hillNear = cy + 42 + 22 * std::sin((x - cx) * 0.022f + 2.0f);
            Col c = sky;
            if (y > hillFar) c = mix(rgb(74, 150, 88), rgb(50, 112, 70), clampf((y - hillFar) / 60, 0, 1));
            if (y > hillNear) c = mix(rgb(104, 190, 90), rgb(60, 140, 64), clampf((y - hillNear) / 80, 0, 1));
            return c;
          });
  // The sun.
  fillSdf(im, [&](float x, float y) { return sdInter(sdCircle(x, y, cx + 46, cy - 48, 26), sdCircle(x, y, cx, cy, R)); },
          rgb(255, 240, 170));
  // The winding road: a widening S from the horizon to the bottom edge.
  auto roadCentre = [&](float y) { return cx + 44 * std::sin((y - cy) * 0.045f) * clampf((y - cy + 30) / 60, 0, 1); };
  auto roadHalf = [&](float y) { return 3 + (y - (cy + 4)) * 0.32f; };
  fillSdf(im, [&](float x, float y) {
    if (y < cy + 4) return 1e3f;
    float d = std::fabs(x - roadCentre(y)) - roadHalf(y);
    return sdInter(d, sdCircle(x, y, cx, cy, R));
  }, rgb(236, 214, 168));
  fillSdf(im, [&](float x, float y) {
    if (y < cy + 10) return 1e3f;
    float d = std::fabs(x - roadCentre(y)) - (0.6f + (y - cy) * 0.025f);
    bool dash = int(std::floor((y - cy) / (6 + (y - cy) * 0.12f))) % 2 == 0;
    return dash ? sdInter(d, sdCircle(x, y, cx, cy, R)) : 1e3f;
  }, pal::white);
  // Rim.
  drawShape(im, [&](float x, float y) { return std::fabs(sdCircle(x, y, cx, cy, R + 4)) - 5; },
            Style{pal::steel, pal::ink, 2, 4, 0.5f});
  centredText(im, "condensed", 84, cx, 334, "BRINDLEWAY", pal::white, 5);
  return s;
}

void makeLogos(std::vector<Sheet>& out) {
  out.push_back(authorLogo());
  out.push_back(communityLogo());
}
