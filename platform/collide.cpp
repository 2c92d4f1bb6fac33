// Pixel-exact overlap of two placed frames. Each frame is placed with its
// handle at (x, y), scaled and rotated about the handle. Every screen pixel
// inside both bounding boxes is mapped back into both frames through its
// centre; it counts when both frame pixels have alpha >= 128.
#include <algorithm>
#include <cmath>

#include "platform/image_store.h"
#include "platform/platform.h"

namespace {

struct Placed {
    const plat::Frame* f;
    float x, y, hx, hy, c, s, isx, isy;
    float minx, miny, maxx, maxy;
};

bool place(int image, int frame, float x, float y, float rot, float sx, float sy, Placed& p) {
    plat::Image* img = plat::image_get(image);
    if (!img || frame < 0 || frame >= (int)img->frames.size()) return false;
    if (sx == 0 || sy == 0 || !std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(x) || !std::isfinite(y) ||
        !std::isfinite(rot))
        return false;
    p.f = &img->frames[(size_t)frame];
    p.x = x;
    p.y = y;
    p.hx = img->hx;
    p.hy = img->hy;
    double r = (double)rot * 3.14159265358979323846 / 180.0;
    p.c = (float)std::cos(r);
    p.s = (float)std::sin(r);
    p.isx = 1.0f / sx;
    p.isy = 1.0f / sy;
    p.minx = p.miny = INFINITY;
    p.maxx = p.maxy = -INFINITY;
    const float lx[2] = {-img->hx * sx, (img->w - img->hx) * sx};
    const float ly[2] = {-img->hy * sy, (img->h - img->hy) * sy};
    for (float a : lx)
        for (float b : ly) {
            float wx = x + a * p.c - b * p.s;
            float wy = y + a * p.s + b * p.c;
            p.minx = std::min(p.minx, wx);
            p.maxx = std::max(p.maxx, wx);
            p.miny = std::min(p.miny, wy);
            p.maxy = std::max(p.maxy, wy);
        }
    return true;
}

inline bool solid(const Placed& p, float wx, float wy) {
    float dx = wx - p.x, dy = wy - p.y;
    float lx = (dx * p.c + dy * p.s) * p.isx + p.hx;
    float ly = (-dx * p.s + dy * p.c) * p.isy + p.hy;
    if (!(lx >= 0) || !(ly >= 0)) return false;
    int ix = (int)lx, iy = (int)ly;
    if (ix >= p.f->w || iy >= p.f->h) return false;
    return p.f->rgba[((size_t)iy * p.f->w + ix) * 4 + 3] >= 128;
}

}  // namespace

int ImagesCollide2(int image1, float x1, float y1, int frame1, float rot1, float sx1, float sy1, int image2,
                   float x2, float y2, int frame2, float rot2, float sx2, float sy2) {
    Placed a, b;
    if (!place(image1, frame1, x1, y1, rot1, sx1, sy1, a)) return 0;
    if (!place(image2, frame2, x2, y2, rot2, sx2, sy2, b)) return 0;
    float minx = std::max(a.minx, b.minx), maxx = std::min(a.maxx, b.maxx);
    float miny = std::max(a.miny, b.miny), maxy = std::min(a.maxy, b.maxy);
    if (!(minx < maxx) || !(miny < maxy)) return 0;
    // Far outside any screen: keep the integer conversions below defined.
    const float lim = 1e8f;
    minx = std::max(minx, -lim), miny = std::max(miny, -lim);
    maxx = std::min(maxx, lim), maxy = std::min(maxy, lim);
    if (!(minx < maxx) || !(miny < maxy)) return 0;
    // Pixel centres (px + 0.5, py + 0.5) inside the shared box.
    int x0 = (int)std::floor(minx - 0.5f) + 1, x9 = (int)std::ceil(maxx - 0.5f) - 1;
    int y0 = (int)std::floor(miny - 0.5f) + 1, y9 = (int)std::ceil(maxy - 0.5f) - 1;
    // Keep huge placements bounded: a pixel-exact test over more than a
    // screenful of pixels is clipped to a 4096 x 4096 window.
    x9 = std::min(x9, x0 + 4095);
    y9 = std::min(y9, y0 + 4095);
    for (int py = y0; py <= y9; ++py) {
        float wy = (float)py + 0.5f;
        for (int px = x0; px <= x9; ++px) {
            float wx = (float)px + 0.5f;
            if (solid(a, wx, wy) && solid(b, wx, wy)) return 1;
        }
    }
    return 0;
}
