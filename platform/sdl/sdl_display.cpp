// The display over SDL2: one window and one GL context for the whole run.
// Closing the display hides the window; opening again resizes it, switches
// full screen on or off and shows it, so textures of images and fonts
// survive EndGraphics / Graphics.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/gl_api.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_x11.h"

namespace plat::sdl {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool open = false;
bool offscreen = false;
bool x11 = false;
int logical_w = 0, logical_h = 0;
int drawable_w = 0, drawable_h = 0;

namespace {

std::string title = "";
bool cursor_shown = true;
int swap_interval = -2;  // as last requested; -2: never set

// With ZAVIREZUZ_FLIP_STATS set, the flips so far go to stderr once a
// second ("platform: flips N at T ms"): the frames the player was shown,
// for the benchmarks.
int flip_stats = -1;  // -1: not read yet
long flips = 0;
Uint32 flips_told = 0;

void count_flip() {
    if (flip_stats < 0) flip_stats = SDL_getenv("ZAVIREZUZ_FLIP_STATS") ? 1 : 0;
    if (!flip_stats) return;
    ++flips;
    const Uint32 now = SDL_GetTicks();
    if (now - flips_told < 1000) return;
    flips_told = now;
    std::fprintf(stderr, "platform: flips %ld at %u ms\n", flips, unsigned(now));
}

bool video_failed = false;

// Window sizes offered besides the display's own modes, when they fit.
constexpr int usual_sizes[][2] = {
    {640, 480},   {800, 600},   {1024, 768},  {1152, 864},  {1280, 720},  {1280, 768},
    {1280, 800},  {1280, 960},  {1280, 1024}, {1360, 768},  {1366, 768},  {1400, 1050},
    {1440, 900},  {1600, 900},  {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200},
    {2048, 1152}, {2560, 1440}, {2560, 1600}, {3840, 2160},
};

int mode_depth(Uint32 format) {
    int bits = SDL_BITSPERPIXEL(format);
    return bits >= 24 ? 32 : bits;  // 24-bit colour in 32-bit pixels reports as 32
}

void set_attributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

SDL_Window* new_window(int w, int h) {
    SDL_Window* win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!win) std::fprintf(stderr, "platform: cannot create a window: %s\n", SDL_GetError());
    return win;
}

// A program that ends in full screen gives the desktop its own mode back.
void leave_full_screen_at_exit() {
    if (window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) SDL_SetWindowFullscreen(window, 0);
}

// The first opening makes the window (hidden) and the one GL context.
bool make_window(int w, int h) {
    set_attributes();
    window = new_window(w, h);
    if (!window) return false;
    static bool registered = false;
    if (!registered) registered = std::atexit(leave_full_screen_at_exit) == 0;
    context = SDL_GL_CreateContext(window);
    if (!context) {
        std::fprintf(stderr, "platform: cannot create an OpenGL context: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        window = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    if (!gl::load()) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        context = nullptr;
        window = nullptr;
        return false;
    }
    std::fprintf(stderr, "platform: OpenGL %s (%s)\n",
                 reinterpret_cast<const char*>(gl::api.GetString(GL_VERSION)),
                 reinterpret_cast<const char*>(gl::api.GetString(GL_RENDERER)));
    return true;
}

// Gives the (hidden) window a new size so that the GL drawable follows.
// On X11 Mesa takes in a new window size at a buffer swap, made here while
// the window is still unmapped so nothing shows. Other drivers (offscreen's
// EGL surfaces) keep the surface's size: a new window of the right size
// takes over the context, whose textures stay.
void resize_hidden(int w, int h) {
    int cw = 0, ch = 0;
    SDL_GetWindowSize(window, &cw, &ch);
    if (cw == w && ch == h) return;
    if (x11) {
        SDL_SetWindowSize(window, w, h);
        SDL_GL_SwapWindow(window);
        return;
    }
    SDL_Window* win = new_window(w, h);
    if (win && SDL_GL_MakeCurrent(win, context) == 0) {
        SDL_DestroyWindow(window);
        window = win;
    } else {
        if (win) SDL_DestroyWindow(win);
        SDL_GL_MakeCurrent(window, context);
        SDL_SetWindowSize(window, w, h);
    }
}

// The display mode of SDL's own list that matches exactly, if any.
bool find_exact_mode(int w, int h, int hertz, SDL_DisplayMode& out) {
    int n = SDL_GetNumDisplayModes(0);
    bool found = false;
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0 || m.w != w || m.h != h) continue;
        if (!found || (hertz > 0 && m.refresh_rate == hertz)) {
            out = m;
            found = true;
        }
    }
    return found;
}

void set_cursor() {
    SDL_ShowCursor(cursor_shown ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace

bool ensure_video() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (video_failed) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "platform: SDL video cannot start: %s\n", SDL_GetError());
        video_failed = true;
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    // SDL falls back to its offscreen driver when no display answers; a
    // window nobody sees is only wanted when asked for by name.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (offscreen && !(asked && SDL_strcasecmp(asked, "offscreen") == 0)) {
        const char* display = SDL_getenv("DISPLAY");
        if (display && *display)
            std::fprintf(stderr, "platform: no display: the X display \"%s\" (DISPLAY) does not answer\n", display);
        else
            std::fprintf(stderr, "platform: no display: DISPLAY is not set and no other video system answers\n");
        std::fprintf(stderr, "platform: (SDL_VIDEODRIVER=offscreen draws without a display)\n");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        offscreen = false;
        video_failed = true;
        return false;
    }
    x11 = driver && std::strcmp(driver, "x11") == 0;
    std::fprintf(stderr, "platform: SDL video driver %s\n", driver ? driver : "(none)");
    return true;
}

}  // namespace plat::sdl

namespace plat {

using namespace plat::sdl;

void backend_modes(std::vector<Mode>& out) {
    out.clear();
    if (!ensure_video()) return;
    auto add = [&](int w, int h, int depth, int hz) {
        if (w <= 0 || h <= 0) return;  // the offscreen driver lists a 0 x 0 mode
        if (depth <= 0) depth = 32;
        for (const Mode& m : out)
            if (m.w == w && m.h == h && m.depth == depth && m.hertz == hz) return;
        out.push_back({w, h, depth, hz});
    };
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m;
        // A rate the display does not report (Xvfb) counts as the usual 60.
        if (SDL_GetDisplayMode(0, i, &m) == 0)
            add(m.w, m.h, mode_depth(m.format), m.refresh_rate > 0 ? m.refresh_rate : 60);
    }
    SDL_DisplayMode desk;
    if (SDL_GetDesktopDisplayMode(0, &desk) == 0) {
        int depth = mode_depth(desk.format);
        int hz = desk.refresh_rate > 0 ? desk.refresh_rate : 60;
        for (const auto& s : usual_sizes)
            if (s[0] <= desk.w && s[1] <= desk.h) add(s[0], s[1], depth, hz);
    }
    std::stable_sort(out.begin(), out.end(), [](const Mode& a, const Mode& b) {
        if (a.w != b.w) return a.w < b.w;
        if (a.h != b.h) return a.h < b.h;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.hertz < b.hertz;
    });
}

bool backend_open(int w, int h, int depth, int hertz) {
    if (w <= 0 || h <= 0) return false;
    if (!ensure_video()) return false;
    if (open) backend_close();
    if (!window && !make_window(w, h)) return false;

    SDL_SetWindowTitle(window, title.c_str());
    SDL_SetWindowFullscreen(window, 0);
    // The offscreen driver has no desktop: full screen is a plain window.
    bool full = depth > 0 && !offscreen;
    bool bare_x = full && x11 && x11_without_window_manager(window);
    SDL_SetWindowBordered(window, bare_x ? SDL_FALSE : SDL_TRUE);
    SDL_Rect desk{0, 0, w, h};
    SDL_GetDisplayBounds(0, &desk);
    if (bare_x) {
        // No window manager to honour a full-screen request: a borderless
        // window over the whole desktop, the picture stretched over it.
        resize_hidden(desk.w, desk.h);
        SDL_SetWindowPosition(window, desk.x, desk.y);
    } else if (full) {
        resize_hidden(w, h);
        SDL_DisplayMode m;
        bool exact = find_exact_mode(w, h, hertz, m) && SDL_SetWindowDisplayMode(window, &m) == 0 &&
                     SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
        // A size the display cannot switch to is stretched over the desktop.
        if (!exact && SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            std::fprintf(stderr, "platform: full screen %dx%d failed: %s\n", w, h, SDL_GetError());
            return false;
        }
    } else {
        resize_hidden(w, h);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_ShowWindow(window);
    if (bare_x) SDL_RaiseWindow(window);
    SDL_GL_MakeCurrent(window, context);
    if (full && !bare_x && x11) {
        // The window manager gives the window its full-screen size once it
        // is shown; Mesa takes the new size in at a swap (of a black frame).
        gl::api.ClearColor(0, 0, 0, 1);
        gl::api.Clear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }

    logical_w = w;
    logical_h = h;
    SDL_GL_GetDrawableSize(window, &drawable_w, &drawable_h);
    if (drawable_w <= 0 || drawable_h <= 0) {
        drawable_w = w;
        drawable_h = h;
    }
    if (depth > 0)
        std::fprintf(stderr, "platform: full screen %dx%d on a %dx%d drawable%s\n", w, h, drawable_w,
                     drawable_h, bare_x ? " (no window manager)" : "");
    open = true;
    render_reset();
    set_cursor();
    swap_interval = -2;
    backend_cls(0, 0, 0);
    return true;
}

void backend_close() {
    if (!open) return;
    render_flush();
    if (offscreen) gl::api.Flush();
    SDL_SetWindowFullscreen(window, 0);
    SDL_HideWindow(window);
    open = false;
}

bool backend_is_open() { return open; }

void backend_title(const std::string& t) {
    title = t;
    if (window) SDL_SetWindowTitle(window, title.c_str());
}

void backend_show_cursor(bool show) {
    cursor_shown = show;
    if (SDL_WasInit(SDL_INIT_VIDEO)) set_cursor();
}

void backend_warp_mouse(int x, int y) {
    if (!open) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    if (ww > 0 && wh > 0 && (ww != logical_w || wh != logical_h)) {
        x = int(x * double(ww) / logical_w);
        y = int(y * double(wh) / logical_h);
    }
    SDL_WarpMouseInWindow(window, x, y);
}

void backend_flip(int sync) {
    if (!open) return;
    GlTimer timer;
    render_flush();
    int interval = sync < 0 ? 1 : sync;
    if (interval != swap_interval) {
        swap_interval = interval;
        // Fails under Xvfb (no swap control): the frame routine paces itself.
        SDL_GL_SetSwapInterval(interval);
    }
    SDL_GL_SwapWindow(window);
    count_flip();
    // The offscreen (EGL) driver queues commands without bound otherwise.
    if (offscreen) gl::api.Flush();
}

void backend_submit() {
    if (!open) return;
    GlTimer timer;
    render_flush();
    gl::api.Flush();
}

void backend_record(const headless::DrawCall&) {}

}  // namespace plat
