// The cave textures. The game multiplies them by the level colour (dirt), a
// quarter of it (rock) or the backdrop tint (floor), so they are drawn in
// light neutral greys. gritty.png is opaque; gritty2..4 are the same dirt
// chipped away by one, two and three hits, transparent where the floor shows.
#include <cmath>

#include "assets.h"
#include "noise.h"

namespace {

constexpr int kCell = 64;

// Grey level of the base texture of frame f at (x, y), 0..1.
struct Pebble {
  float x, y, rx, ry, tone;
};

std::vector<Pebble> pebbles(int f) {
  Rng r(1000 + f);
  std::vector<Pebble> p;
  int n = r.irange(3, 6);
  for (int i = 0; i < n; i++)
    p.push_back({r.range(6, 58), r.range(6, 58), r.range(2.5f, 6.5f), r.range(2.0f, 5.0f), r.range(-0.06f, 0.08f)});
  return p;
}

float baseTone(int f, float x, float y, const std::vector<Pebble>& peb) {
  float n = fbm(x, y, 22, 4, 50 + f, 0);
  float v = 0.70f + 0.26f * n;
  v += 0.05f * (hashf(int(x), int(y), 900 + f) - 0.5f);
  // Fine grit: a few dark single grains.
  if (hashf(int(x), int(y), 700 + f) > 0.992f) v -= 0.12f;
  // Pebbles: rounded stones with a soft shadow ring around them.
  for (const Pebble& p : peb) {
    float d = sdEllipse(x, y, p.x, p.y, p.rx, p.ry);
    if (d > 2.5f) continue;
    if (d > 0) {
      v -= 0.13f * (1 - d / 2.5f);
    } else {
      float nx = (x - p.x) / p.rx, ny = (y - p.y) / p.ry;
      float dome = 1 - (nx * nx + ny * ny);
      float inside = clampf(-d, 0, 1);
      float stone = 0.72f + p.tone + 0.12f * dome;
      v = v * (1 - inside) + stone * inside;
    }
  }
  // The edge of each block is a little darker all round, so that rotated
  // blocks meet without a lit side pointing the wrong way.
  float e = std::fmin(std::fmin(x, y), std::fmin(kCell - x, kCell - y));
  v *= 0.9f + 0.1f * smoothstep(0.5f, 4.0f, e);
  return clampf(v, 0.3f, 1.0f);
}

// Sheet of 8 x 8 frames; paint gives the colour of frame f at (x, y).
Sheet strip(const std::string& file, bool alpha, const std::function<Col(int, float, float)>& paint) {
  Sheet s = gridSheet(file, kCell, 8, 8);
  s.alpha = alpha;
  for (int f = 0; f < 64; f++) {
    int ox = (f % 8) * kCell, oy = (f / 8) * kCell;
    for (int y = 0; y < kCell; y++)
      for (int x = 0; x < kCell; x++) s.img.at(ox + x, oy + y) = paint(f, x + 0.5f, y + 0.5f);
  }
  return s;
}

}  // namespace

void makeCave(std::vector<Sheet>& out) {
  std::vector<std::vector<Pebble>> peb(64);
  for (int f = 0; f < 64; f++) peb[f] = pebbles(f);

  out.push_back(strip("237/gritty.png", false, [&](int f, float x, float y) {
    float v = baseTone(f, x, y, peb[f]);
    return Col{v, v, v * 0.98f, 1};
  }));

  // Dug dirt: the same block with bites taken out of it; each hit leaves less.
  const float keepLevel[3] = {0.32f, 0.46f, 0.60f};
  for (int hit = 0; hit < 3; hit++) {
    std::string file = "237/gritty" + std::to_string(hit + 2) + ".png";
    out.push_back(strip(file, true, [&, hit](int f, float x, float y) {
      float n = fbm(x, y, 14, 3, 300 + f * 3 + hit, 0);
      float cx = x - 32, cy = y - 32;
      float centre = 1 - std::sqrt(cx * cx + cy * cy) / 45.0f;  // 1 in the middle
      float field = (1 - n) * 0.75f + 0.25f * (1 - centre) - keepLevel[hit];
      // field > 0 keeps dirt; the band just inside an edge is the dark rim.
      float a = clampf(field * 40 + 0.5f, 0, 1);
      if (a <= 0) {
        // Loose crumbs lie in the holes of the last stage.
        if (hit == 2) {
          float c = hashf(int(x / 5), int(y / 5), 77 + f);
          float d = sdCircle(x, y, std::floor(x / 5) * 5 + 2.5f, std::floor(y / 5) * 5 + 2.5f, 1.4f);
          if (c > 0.9f && d < 0) {
            float v = 0.7f;
            return Col{v, v, v, 1};
          }
        }
        return Col{0, 0, 0, 0};
      }
      float v = baseTone(f, x, y, peb[f]);
      float rim = 1 - smoothstep(0.0f, 0.04f, field);
      v *= 1 - 0.45f * rim;
      // Fresh cracks in the remaining dirt.
      // Fresh cracks: short dark lines where a second noise allows them.
      float crack = std::fabs(fbm(x, y, 16, 2, 500 + f + hit * 64, 0) - 0.5f);
      float where = fbm(x, y, 20, 1, 600 + f + hit * 64, 0);
      if (crack < 0.012f && where > 0.62f - 0.05f * hit) v *= 0.62f;
      return Col{v, v, v * 0.98f, a};
    }));
  }
}
