// The drawing state the shared code keeps between calls, and the mapping of
// virtual units to window pixels.
#pragma once

#include "platform/backend.h"
#include "platform/platform.h"

namespace plat {

struct DrawState {
    int r = 255, g = 255, b = 255;
    float alpha = 1;
    uint8_t a8 = 255;          // alpha as a vertex byte
    int blend = MASKBLEND;
    float sx = 1, sy = 1;
    float rot = 0;
    float cosr = 1, sinr = 0;  // of rot
    float ox = 0, oy = 0;      // origin
    float hx = 0, hy = 0;      // global handle (texts, rectangles, lines, ovals)
    int font = 0;
    int clsr = 0, clsg = 0, clsb = 0;
    float vw = 0, vh = 0;      // virtual resolution (0: window size)
    float kx = 1, ky = 1;      // window pixels per virtual unit
    bool open = false;         // a display is open: draws reach the backend
};
extern DrawState g_draw;

// Back to the state of a freshly opened display.
void draw_state_reset();
// Recomputes kx, ky from the window and the virtual resolution.
void draw_update_scale();

// Emits one textured or plain quad: the local rectangle (lx0, ly0)-(lx1, ly1)
// relative to the pivot, scaled, rotated and placed at virtual (x, y).
void draw_quad(Frame* tex, bool filtered, float x, float y,
               float lx0, float ly0, float lx1, float ly1,
               float u0, float v0, float u1, float v1);
// Draws the text with the current font at (x, y) (glyphs only, no record).
void font_draw_text(const std::string& text, float x, float y);
// Fonts are dropped by headless::Reset().
void fonts_reset();

}  // namespace plat
