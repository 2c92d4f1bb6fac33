// Events, clock and calendar of the SDL backend.
#include <chrono>
#include <ctime>

#include "platform/backend.h"
#include "platform/sdl/sdl_display.h"

namespace plat {
namespace {

using Clock = std::chrono::steady_clock;

// The first call fixes the start; the static below makes that happen during
// start-up (or earlier, when another file's initialiser asks the time).
Clock::time_point start_time() {
    static const Clock::time_point t = Clock::now();
    return t;
}
const Clock::time_point started = start_time();

// In a stretched full-screen mode the window is larger than the size the
// program opened; pointer positions are scaled back to the opened size.
void scale_pointer(SDL_Event& e) {
    using namespace plat::sdl;
    if (!open || !window) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    if (ww <= 0 || wh <= 0 || (ww == logical_w && wh == logical_h)) return;
    auto sx = [&](int v) { return int(v * double(logical_w) / ww); };
    auto sy = [&](int v) { return int(v * double(logical_h) / wh); };
    switch (e.type) {
    case SDL_MOUSEMOTION:
        e.motion.x = sx(e.motion.x);
        e.motion.y = sy(e.motion.y);
        e.motion.xrel = sx(e.motion.xrel);
        e.motion.yrel = sy(e.motion.yrel);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        e.button.x = sx(e.button.x);
        e.button.y = sy(e.button.y);
        break;
    default:
        break;
    }
}

void window_event(const SDL_WindowEvent& w) {
    using namespace plat::sdl;
    if (!window || w.windowID != SDL_GetWindowID(window)) return;
    if (w.event == SDL_WINDOWEVENT_CLOSE) set_terminate();
    if (w.event == SDL_WINDOWEVENT_SIZE_CHANGED && open) {
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        if (dw > 0 && dh > 0 && (dw != drawable_w || dh != drawable_h)) {
            render_flush();
            drawable_w = dw;
            drawable_h = dh;
            render_reset();
        }
    }
}

}  // namespace

void backend_pump() {
    if (!sdl::ensure_video()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) set_terminate();
        if (e.type == SDL_WINDOWEVENT) window_event(e.window);
        scale_pointer(e);
        input_sdl_event(&e);
    }
}

int backend_millisecs() {
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_time()).count());
}

void backend_delay(int ms) {
    if (ms > 0) SDL_Delay(Uint32(ms));
}

void backend_localtime(int& year, int& month, int& day, int& hour, int& minute, int& second) {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    year = t.tm_year + 1900;
    month = t.tm_mon + 1;
    day = t.tm_mday;
    hour = t.tm_hour;
    minute = t.tm_min;
    second = t.tm_sec;
}

}  // namespace plat
