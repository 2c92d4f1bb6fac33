// Asks the X server whether a window manager runs. Without one (a bare X
// server such as Xvfb) nobody acts on SDL's full-screen request, so the
// display code places a borderless window over the desktop itself. libX11 is
// already loaded by SDL; its few functions are looked up at run time so the
// backend needs no link-time X dependency.
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include "platform/sdl/sdl_x11.h"

namespace plat::sdl {

bool x11_without_window_manager(SDL_Window* w) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!w || !SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    static void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!lib) lib = dlopen("libX11.so.6", RTLD_NOW);
    if (!lib) return false;
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using RootOf = Window (*)(Display*);
    using GetProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    auto intern = reinterpret_cast<InternAtom>(dlsym(lib, "XInternAtom"));
    auto root = reinterpret_cast<RootOf>(dlsym(lib, "XDefaultRootWindow"));
    auto get = reinterpret_cast<GetProperty>(dlsym(lib, "XGetWindowProperty"));
    auto xfree = reinterpret_cast<Free>(dlsym(lib, "XFree"));
    if (!intern || !root || !get || !xfree) return false;
    Display* d = info.info.x11.display;
    Atom check = intern(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) return true;  // no client ever announced a manager
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, rest = 0;
    unsigned char* data = nullptr;
    int rc = get(d, root(d), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &rest, &data);
    bool found = rc == Success && type == XA_WINDOW && count == 1;
    if (data) xfree(data);
    return !found;
#else
    (void)w;
    return false;
#endif
}

}  // namespace plat::sdl
