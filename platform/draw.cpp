// The drawing state and the 2D draw calls. Every draw becomes triangles in
// window pixels (virtual units stretched over the whole window) handed to
// the backend; the per-sprite path allocates nothing. The headless build
// also records each call with its full state.
#include <algorithm>
#include <cmath>

#include "platform/core_state.h"
#include "platform/draw_state.h"
#include "platform/image_store.h"
#include "platform/platform.h"

namespace plat {

// Holds the one drawing state that the setters change and the draw calls read. A draw adds the
// origin to its position, scales its local corners, and lets transform rotate them, stretch them
// to window pixels and stamp the colour; the resulting triangles go to the backend. Rotation and
// alpha are converted when set, so sprites reuse the stored sine, cosine and byte. The scale and
// the open flag are cached too, so draw_update_scale has to run whenever the window or the virtual
// resolution changes.
DrawState g_draw;

namespace {

inline uint8_t alpha_byte(float a) {
    if (!(a > 0)) return 0;  // also NaN
    if (a >= 1) return 255;
    // Rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128.
    return (uint8_t)(a * 255.0f + 0.5f);
}

// Expects lx, ly already multiplied by the scale, and px, py with the origin added. The stretch to
// the window comes after the rotation. Texture coordinates are left unset, so the caller must fill
// u and v.
inline void transform(const DrawState& d, float px, float py, float lx, float ly, Vertex& v) {
    v.x = (px + lx * d.cosr - ly * d.sinr) * d.kx;
    v.y = (py + lx * d.sinr + ly * d.cosr) * d.ky;
    v.r = (uint8_t)d.r;
    v.g = (uint8_t)d.g;
    v.b = (uint8_t)d.b;
    v.a = d.a8;
}

#if PLATFORM_HEADLESS
void record(headless::DrawCall::Kind kind, int image, int frame, float x, float y, float w, float h,
            const std::string* text = nullptr) {
    const DrawState& d = g_draw;
    headless::DrawCall c;
    c.kind = kind;
    c.image = image;
    c.frame = frame;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.r = d.r;
    c.g = d.g;
    c.b = d.b;
    c.alpha = d.alpha;
    c.blend = d.blend;
    c.sx = d.sx;
    c.sy = d.sy;
    c.rot = d.rot;
    c.font = d.font;
    if (text) c.text = *text;
    backend_record(c);
}
#define RECORD(...) plat::record(__VA_ARGS__)
#else
// The arguments vanish as well, so work done inside them, such as measuring a text, costs nothing
// in this build.
#define RECORD(...) ((void)0)
#endif

}  // namespace

void draw_update_scale() {
    DrawState& d = g_draw;
    d.open = backend_is_open();
    int ww = window_width(), wh = window_height();
    float vw = d.vw > 0 ? d.vw : (float)ww;
    float vh = d.vh > 0 ? d.vh : (float)wh;
    // A window 1920 wide with a virtual width of 640 gives 3 pixels per unit. With no window the
    // factor is 1, which avoids a division by zero.
    d.kx = (ww > 0 && vw > 0) ? (float)ww / vw : 1.0f;
    d.ky = (wh > 0 && vh > 0) ? (float)wh / vh : 1.0f;
}

void draw_state_reset() {
    DrawState& d = g_draw;
    // This also drops the virtual resolution and marks the display closed, so the update below
    // must follow to read the real state back.
    d = DrawState{};
    draw_update_scale();
}

void draw_quad(Frame* tex, bool filtered, float x, float y, float lx0, float ly0, float lx1, float ly1,
               float u0, float v0, float u1, float v1) {
    const DrawState& d = g_draw;
    if (!d.open) return;
    float px = x + d.ox, py = y + d.oy;
    lx0 *= d.sx;
    lx1 *= d.sx;
    ly0 *= d.sy;
    ly1 *= d.sy;
    Vertex q[6];
    transform(d, px, py, lx0, ly0, q[0]);
    q[0].u = u0, q[0].v = v0;
    transform(d, px, py, lx1, ly0, q[1]);
    q[1].u = u1, q[1].v = v0;
    transform(d, px, py, lx1, ly1, q[2]);
    q[2].u = u1, q[2].v = v1;
    // The corners 0, 1, 2 and 0, 2, 5 form two triangles sharing the diagonal from 0 to 2.
    q[3] = q[0];
    q[4] = q[2];
    transform(d, px, py, lx0, ly1, q[5]);
    q[5].u = u0, q[5].v = v1;
    backend_triangles(tex, filtered, d.blend, q, 6);
}

}  // namespace plat

using plat::g_draw;

void SetColor(int r, int g, int b) {
    g_draw.r = std::clamp(r, 0, 255);
    g_draw.g = std::clamp(g, 0, 255);
    g_draw.b = std::clamp(b, 0, 255);
}

void GetColor(int& r, int& g, int& b) {
    r = g_draw.r;
    g = g_draw.g;
    b = g_draw.b;
}

void SetClsColor(int r, int g, int b) {
    g_draw.clsr = std::clamp(r, 0, 255);
    g_draw.clsg = std::clamp(g, 0, 255);
    g_draw.clsb = std::clamp(b, 0, 255);
}

void SetAlpha(float alpha) {
    // The value is kept as given for GetAlpha; only the vertex byte is limited to 0 to 255.
    g_draw.alpha = alpha;
    g_draw.a8 = plat::alpha_byte(alpha);
}

float GetAlpha() { return g_draw.alpha; }

void SetBlend(int mode) {
    if (mode >= MASKBLEND && mode <= SHADEBLEND) g_draw.blend = mode;
}

int GetBlend() { return g_draw.blend; }

void SetScale(float sx, float sy) {
    g_draw.sx = sx;
    g_draw.sy = sy;
}

void GetScale(float& sx, float& sy) {
    sx = g_draw.sx;
    sy = g_draw.sy;
}

void SetRotation(float degrees) {
    if (degrees == g_draw.rot) return;  // callers often repeat the same angle
    g_draw.rot = degrees;
    // Quarter turns are exact, so rotated tiles stay on whole pixels.
    float q = degrees / 90.0f;
    if (std::isfinite(q) && q == std::floor(q) && std::fabs(q) < 1e6f) {
        static const float c[4] = {1, 0, -1, 0}, s[4] = {0, 1, 0, -1};
        // The second modulo brings negative turns into 0 to 3: -90 degrees gives q = -1, then -1 +
        // 4 = 3, so cosine 0 and sine -1. The limit on q above keeps the conversion to int
        // defined.
        int k = ((int)q % 4 + 4) % 4;
        g_draw.cosr = c[k];
        g_draw.sinr = s[k];
        return;
    }
    float r = degrees * (3.14159265358979323846f / 180.0f);
    g_draw.cosr = std::cos(r);
    g_draw.sinr = std::sin(r);
}

float GetRotation() { return g_draw.rot; }

void SetOrigin(float x, float y) {
    g_draw.ox = x;
    g_draw.oy = y;
}

void SetHandle(float x, float y) {
    g_draw.hx = x;
    g_draw.hy = y;
}

void Cls() {
    RECORD(headless::DrawCall::Cls, 0, 0, 0, 0, 0, 0);
    if (g_draw.open) plat::backend_cls(g_draw.clsr, g_draw.clsg, g_draw.clsb);
}

void DrawImage(int image, float x, float y, int frame) {
    plat::Image* img = plat::image_get(image);
    // An unknown image or frame is neither drawn nor recorded.
    if (!img || frame < 0 || frame >= (int)img->frames.size()) return;
    RECORD(headless::DrawCall::Image, image, frame, x, y, (float)img->w, (float)img->h);
    // Images pivot on their own handle; the one from SetHandle plays no part here.
    plat::draw_quad(&img->frames[(size_t)frame], (img->flags & FILTEREDIMAGE) != 0, x, y, -img->hx, -img->hy,
                    img->w - img->hx, img->h - img->hy, 0, 0, 1, 1);
}

void DrawRect(float x, float y, float width, float height) {
    RECORD(headless::DrawCall::Rect, 0, 0, x, y, width, height);
    const auto& d = g_draw;
    plat::draw_quad(nullptr, false, x, y, -d.hx, -d.hy, width - d.hx, height - d.hy, 0, 0, 0, 0);
}

void DrawLine(float x1, float y1, float x2, float y2) {
    RECORD(headless::DrawCall::Line, 0, 0, x1, y1, x2, y2);
    const auto& d = g_draw;
    if (!d.open) return;
    float px = x1 + d.ox, py = y1 + d.oy;
    plat::Vertex a, b;
    plat::transform(d, px, py, -d.hx * d.sx, -d.hy * d.sy, a);
    // The end point is an offset from the start, so it scales and turns too: at scale 2, with no
    // rotation, handle or origin, a line from (0, 0) to (10, 0) ends at 20.
    plat::transform(d, px, py, (x2 - x1 - d.hx) * d.sx, (y2 - y1 - d.hy) * d.sy, b);
    // A line one window pixel wide: a thin quad along the segment.
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // These defaults serve a line of zero length, which becomes a square of one pixel centred on
    // its point and avoids dividing by len.
    float nx = 0, ny = 0.5f, tx = 0.5f, ty = 0;
    if (len > 0) {
        // Half a pixel across and half a pixel along, measured after the transform, so scaling
        // never thickens the line and each end reaches half a pixel further.
        nx = -dy / len * 0.5f;
        ny = dx / len * 0.5f;
        tx = dx / len * 0.5f;
        ty = dy / len * 0.5f;
    }
    plat::Vertex q[6];
    // Copies the colour and alpha to all six vertices; only the positions differ afterwards.
    for (auto& v : q) v = a;
    q[0].x = a.x - tx + nx, q[0].y = a.y - ty + ny;
    q[1].x = b.x + tx + nx, q[1].y = b.y + ty + ny;
    q[2].x = b.x + tx - nx, q[2].y = b.y + ty - ny;
    q[5].x = a.x - tx - nx, q[5].y = a.y - ty - ny;
    q[3] = q[0];
    q[4] = q[2];
    for (auto& v : q) v.u = v.v = 0;
    plat::backend_triangles(nullptr, false, d.blend, q, 6);
}

void DrawOval(float x, float y, float width, float height) {
    RECORD(headless::DrawCall::Oval, 0, 0, x, y, width, height);
    const auto& d = g_draw;
    if (!d.open) return;
    float px = x + d.ox, py = y + d.oy;
    float rx = width * 0.5f, ry = height * 0.5f;
    float cx = -d.hx + rx, cy = -d.hy + ry;
    // Segments follow the size on screen: smooth, but few for small ovals.
    float rpix = std::max(std::fabs(rx * d.sx * d.kx), std::fabs(ry * d.sy * d.ky));
    // A radius of 100 pixels gives 75 + 8 = 83, rounded down to 80 segments. The upper limit must
    // not exceed kMax, which sizes the array below.
    int seg = std::clamp(((int)(rpix * 0.75f) + 8) & ~3, 8, 128);  // a multiple of 4: exact extremes
    constexpr int kMax = 128;
    plat::Vertex tri[kMax * 3];
    plat::Vertex c;
    plat::transform(d, px, py, cx * d.sx, cy * d.sy, c);
    c.u = c.v = 0;
    plat::Vertex prev;
    plat::transform(d, px, py, (cx + rx) * d.sx, cy * d.sy, prev);
    prev.u = prev.v = 0;
    int n = 0;
    // Builds a fan: each step joins the centre, the previous rim point and the new one, starting
    // from angle 0.
    for (int i = 1; i <= seg; ++i) {
        float t = 6.28318530717958647692f * (float)i / (float)seg;
        plat::Vertex cur;
        plat::transform(d, px, py, (cx + rx * std::cos(t)) * d.sx, (cy + ry * std::sin(t)) * d.sy, cur);
        cur.u = cur.v = 0;
        tri[n++] = c;
        tri[n++] = prev;
        tri[n++] = cur;
        prev = cur;
    }
    plat::backend_triangles(nullptr, false, d.blend, tri, n);
}

void DrawText(const std::string& text, float x, float y) {
    RECORD(headless::DrawCall::Text, 0, 0, x, y, (float)TextWidth(text), (float)TextHeight(text), &text);
    // Adds no record of its own, so the text appears once in the recorded calls.
    plat::font_draw_text(text, x, y);
}
