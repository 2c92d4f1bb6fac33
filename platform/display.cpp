// Display modes, opening and closing the display, the virtual resolution,
// flipping, and the terminate request (window close or SIGTERM).
#include <csignal>

#include "platform/backend.h"
#include "platform/core_state.h"
#include "platform/draw_state.h"
#include "platform/platform.h"

namespace plat {
namespace {

// Manages the life of the display on top of the backend, along with its size, the mode list and
// the terminate flag. Graphics opens the backend, stores the window size and only then resets the
// drawing state, because the scale is computed from that size. The mode list is read on first use
// and kept until a count or a reset drops it. The flag is raised by a signal or by set_terminate
// and noticed only when polled.
std::vector<Mode> g_modes;
bool g_modes_read = false;
int g_win_w = 0, g_win_h = 0;
volatile std::sig_atomic_t g_terminate = 0;

const std::vector<Mode>& modes() {
    if (!g_modes_read) {
        g_modes.clear();
        backend_modes(g_modes);
        if (g_modes.size() > 1024) g_modes.resize(1024);
        g_modes_read = true;
    }
    return g_modes;
}

extern "C" void on_sigterm(int) {
    // A second SIGTERM ends the process the usual way.
    if (g_terminate) {
        // The default action must be back before the raise. SIGTERM is blocked while its own
        // handler runs, so the raised signal takes effect once this returns. A flag already raised
        // by set_terminate makes even the first SIGTERM end the process.
        std::signal(SIGTERM, SIG_DFL);
        std::raise(SIGTERM);
        return;
    }
    g_terminate = 1;
}

struct SigtermInstaller {
    SigtermInstaller() {
        struct sigaction sa {};
        sa.sa_handler = on_sigterm;
        sigemptyset(&sa.sa_mask);
        // System calls that SIGTERM interrupts are restarted where possible instead of failing
        // with EINTR.
        sa.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &sa, nullptr);
    }
} g_sigterm_installer;

}  // namespace

void set_terminate() { g_terminate = 1; }
void clear_terminate() { g_terminate = 0; }
bool terminate_requested() { return g_terminate != 0; }
int window_width() { return g_win_w; }
int window_height() { return g_win_h; }

void display_reset() {
    if (backend_is_open()) backend_close();
    g_win_w = g_win_h = 0;
    g_modes.clear();
    g_modes_read = false;
    draw_state_reset();
}

}  // namespace plat

int CountGraphicsModes() {
    plat::g_modes_read = false;  // a fresh count re-reads the list
    return (int)plat::modes().size();
}

int GetGraphicsMode(int index, int& width, int& height, int& depth, int& hertz) {
    const auto& m = plat::modes();
    if (index < 0 || index >= (int)m.size()) return 0;
    width = m[(size_t)index].w;
    height = m[(size_t)index].h;
    depth = m[(size_t)index].depth;
    hertz = m[(size_t)index].hertz;
    return 1;
}

// A depth or hertz of 0 matches any value, so (1920, 1080, 0, 0) asks about the size alone; width
// and height must match exactly.
int GraphicsModeExists(int width, int height, int depth, int hertz) {
    for (const auto& m : plat::modes())
        if (m.w == width && m.h == height && (depth == 0 || m.depth == depth) && (hertz == 0 || m.hertz == hertz))
            return 1;
    return 0;
}

void SetGraphicsDriver(int, int) {}
int OpenGL2DDriver() { return 1; }

static int g_openings = 0;

int Graphics(int width, int height, int depth, int hertz, int /*flags*/) {
    if (width <= 0 || height <= 0) return 0;
    // The old display goes first, so a failed open below leaves no display at all.
    if (plat::backend_is_open()) EndGraphics();
    if (!plat::backend_open(width, height, depth, hertz)) return 0;
    plat::g_win_w = width;
    plat::g_win_h = height;
    plat::draw_state_reset();
    ++g_openings;
    return 1;
}

int GraphicsOpenings() { return g_openings; }

void EndGraphics() {
    if (plat::backend_is_open()) plat::backend_close();
    plat::g_win_w = plat::g_win_h = 0;
    // Refreshes the open flag, which stops later draws, and sets the scale to 1 since the size is
    // now 0. Colour, blend and the rest survive until the next opening.
    plat::draw_update_scale();
}

int GraphicsWidth() { return plat::g_win_w; }
int GraphicsHeight() { return plat::g_win_h; }

void AppTitle(const std::string& title) { plat::backend_title(title); }
void HideMouse() { plat::backend_show_cursor(false); }
void ShowMouse() { plat::backend_show_cursor(true); }

void Flip(int sync) {
#if PLATFORM_HEADLESS
    headless::DrawCall c;
    c.kind = headless::DrawCall::Flip;
    c.r = plat::g_draw.r, c.g = plat::g_draw.g, c.b = plat::g_draw.b;
    c.alpha = plat::g_draw.alpha, c.blend = plat::g_draw.blend;
    c.sx = plat::g_draw.sx, c.sy = plat::g_draw.sy, c.rot = plat::g_draw.rot, c.font = plat::g_draw.font;
    plat::backend_record(c);
#endif
    plat::backend_flip(sync);
}

void SubmitDrawing() { plat::backend_submit(); }

void SetVirtualResolution(float width, float height) {
    // Written as a negated test so that NaN is refused as well as zero and negative sizes.
    if (!(width > 0) || !(height > 0)) return;
    plat::g_draw.vw = width;
    plat::g_draw.vh = height;
    plat::draw_update_scale();
}

float VirtualResolutionWidth() { return plat::g_draw.vw > 0 ? plat::g_draw.vw : (float)plat::g_win_w; }
float VirtualResolutionHeight() { return plat::g_draw.vh > 0 ? plat::g_draw.vh : (float)plat::g_win_h; }

int AppTerminate() {
    PollSystem();
    return plat::g_terminate ? 1 : 0;
}

int TerminateRequested() { return plat::g_terminate ? 1 : 0; }

void PollSystem() { plat::backend_pump(); }
