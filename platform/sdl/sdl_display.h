// State shared by the SDL backend's files: the one window and GL context
// that live for the whole run, and the batching renderer's entry points.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace plat::sdl {

// Starts SDL's video subsystem once and logs the video driver in use.
// False when SDL cannot start.
bool ensure_video();

// The window (hidden while the display is closed) and its GL context, made
// at the first opening and kept until exit so textures survive reopening.
extern SDL_Window* window;
extern SDL_GLContext context;
extern bool open;          // the display is open (window shown)
extern bool offscreen;     // SDL's offscreen driver: flush GL every frame
extern bool x11;           // SDL's X11 driver

// Size the program draws in (the size given to the opening) and the size of
// the drawable; they differ only in a stretched full-screen desktop mode.
extern int logical_w, logical_h;
extern int drawable_w, drawable_h;

// ---- renderer (sdl_render.cpp) ----
// Sets viewport and projection for the current sizes; drops cached GL state.
void render_reset();
// Sends the pending batch to the GPU.
void render_flush();
// Keeps each frame of an image in a texture of its own (the drawing before
// strips shared one texture), for tests that compare the two; textures are
// made again as they are drawn.
void render_texture_per_frame(bool on);
// Off: every draw is a draw call of its own (tests: the software
// rasteriser's rounding at scaled sizes depends on how triangles are grouped
// into calls, whatever their textures).
void render_batching(bool on);
// Draw calls sent so far (the sprite benchmark reports it per frame).
extern long draw_calls;

// While gl_timing is set, gl_ms adds up the milliseconds spent in GL and in
// the present (batch sends, clears, texture uploads, grabs, flips): the frame
// benchmark takes them off a frame's time to get the program's own work.
extern bool gl_timing;
extern double gl_ms;
// Times one GL stretch into gl_ms; nested stretches count once.
class GlTimer {
public:
    GlTimer();
    ~GlTimer();
    GlTimer(const GlTimer&) = delete;
    GlTimer& operator=(const GlTimer&) = delete;

private:
    uint64_t start_ = 0;
};

}  // namespace plat::sdl
