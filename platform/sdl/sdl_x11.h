// X11 facts the SDL display code needs (sdl_x11.cpp).
#pragma once

struct SDL_Window;

namespace plat::sdl {

// True when the window lives on an X server without a window manager.
bool x11_without_window_manager(SDL_Window* w);

}  // namespace plat::sdl
