// The headless backend: a display that only remembers its state, recorded
// draw calls, a manual clock and a fixed calendar. Images keep their pixels
// in memory, so loading and pixel work need no GPU.
#include <utility>

#include "platform/backend.h"
#include "platform/core_state.h"
#include "platform/headless.h"

namespace {

// Answers the platform layer's display, clock and calendar calls from one state object and lets
// tests script and inspect it. The plat functions are what the engine calls, the headless ones are
// the test's side, and both meet in st(). Time moves only when Delay or a test moves it. Draw
// calls and captured triangles pile up in logs that shed their older half at a limit. Reset
// replaces the whole state and then resets the other subsystems.
struct HeadlessState {
    bool open = false;
    int w = 0, h = 0;
    std::vector<std::pair<int, int>> modes;
    int failNext = 0;
    uint32_t backColor = 0xFF000000u;
    std::vector<headless::DrawCall> draws;
    size_t drawLimit = 200000;
    bool capture = false;
    std::vector<headless::TriVertex> tris;
    int flips = 0;
    int pumps = 0;
    int submits = 0;
    int time = 0;
    int year = 2024, month = 1, day = 1, hour = 12, minute = 0, second = 0;
    std::function<void(int)> onFlip, onDelay;
    std::string title;
    bool cursor = true;
};

std::vector<std::pair<int, int>> default_modes() {
    return {{640, 480},   {800, 600},   {1024, 768},  {1280, 720},  {1280, 800},  {1280, 960},
            {1280, 1024}, {1366, 768},  {1440, 900},  {1600, 900},  {1680, 1050}, {1920, 1080},
            {1920, 1200}};
}

// Created on first use, with the mode list filled in, so it works even if no test has called
// Reset.
HeadlessState& st() {
    static HeadlessState s = [] {
        HeadlessState h;
        h.modes = default_modes();
        return h;
    }();
    return s;
}

}  // namespace

namespace plat {

// Adds to the list without clearing it; each size is reported with depth 32 and 60 Hz.
void backend_modes(std::vector<Mode>& out) {
    for (auto& m : st().modes) out.push_back({m.first, m.second, 32, 60});
}

bool backend_open(int w, int h, int depth, int /*hertz*/) {
    HeadlessState& s = st();
    // An injected failure comes before the mode check and uses up one count, even if the mode
    // would have been refused anyway.
    if (s.failNext > 0) {
        --s.failNext;
        return false;
    }
    // Only a positive depth needs a listed mode; with depth 0 any size opens. A refused open
    // leaves the current display state as it was.
    if (depth > 0) {
        bool found = false;
        for (auto& m : s.modes) found = found || (m.first == w && m.second == h);
        if (!found) return false;
    }
    s.open = true;
    s.w = w;
    s.h = h;
    return true;
}

void backend_close() { st().open = false; }
bool backend_is_open() { return st().open; }
void backend_title(const std::string& title) { st().title = title; }
void backend_show_cursor(bool show) { st().cursor = show; }
void backend_warp_mouse(int, int) {}  // the shared input state already moved

void backend_triangles(Frame* tex, bool, int blend, const Vertex* v, int count) {
    // Done before the capture test, so the flag behaves the same whether or not triangles are
    // recorded.
    if (tex) tex->dirty = false;  // stands for the upload a GPU backend does
    HeadlessState& s = st();
    if (!s.capture) return;
    // The limit counts draw calls, and a quad is six vertices: the default 200000 allows 1200000
    // vertices, of which 600000 are dropped. The check comes before the batch is added, so a batch
    // can overshoot the limit.
    if (s.tris.size() >= s.drawLimit * 6) {
        size_t drop = s.tris.size() / 2;
        drop -= drop % 6;  // whole quads only
        s.tris.erase(s.tris.begin(), s.tris.begin() + (long)drop);
    }
    for (int i = 0; i < count; ++i)
        s.tris.push_back({v[i].x, v[i].y, v[i].u, v[i].v, v[i].r, v[i].g, v[i].b, v[i].a, blend, tex ? tex->w : 0,
                          tex ? tex->h : 0});
}

void backend_cls(int, int, int) {}

void backend_flip(int) {
    HeadlessState& s = st();
    // Counted before the hook runs, so the first flip passes 1.
    ++s.flips;
    if (s.onFlip) {
        auto hook = s.onFlip;  // the hook may replace itself
        hook(s.flips);
    }
}

void backend_submit() { ++st().submits; }

// Position does not matter, as the whole back buffer has a single colour; only an empty size
// fails.
bool backend_grab(int x, int y, int w, int h, std::vector<uint8_t>& rgba) {
    (void)x;
    (void)y;
    if (w <= 0 || h <= 0) return false;
    uint32_t c = st().backColor;
    rgba.resize((size_t)w * h * 4);
    // The colour is ARGB and the pixels are RGBA, so the default 0xFF000000 becomes the bytes 0,
    // 0, 0, 255.
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = (uint8_t)(c >> 16);
        rgba[i + 1] = (uint8_t)(c >> 8);
        rgba[i + 2] = (uint8_t)c;
        rgba[i + 3] = (uint8_t)(c >> 24);
    }
    return true;
}

// The size is written even when the display is closed and the result is false.
bool backend_grab_screen(int& w, int& h, std::vector<uint8_t>& rgba) {
    w = st().w;
    h = st().h;
    return st().open && backend_grab(0, 0, w, h, rgba);
}

void backend_free_texture(Frame& f) {
    // With the handle gone the pixels count as not uploaded, so the frame can still be drawn
    // again.
    f.tex = 0;
    f.dirty = true;
}

void backend_record(const headless::DrawCall& call) {
    HeadlessState& s = st();
    // Dropping half at once keeps appending cheap: at 200000 calls the oldest 100000 go, and the
    // next trim is 100000 calls away.
    if (s.draws.size() >= s.drawLimit) s.draws.erase(s.draws.begin(), s.draws.begin() + (long)(s.draws.size() / 2));
    s.draws.push_back(call);
}

void backend_pump() {
    ++st().pumps;
    headless_input_pump();
}
int backend_millisecs() { return st().time; }

void backend_delay(int ms) {
    HeadlessState& s = st();
    // The clock moves first, so the hook and anything it asks for see the time after the wait.
    s.time += ms;
    if (s.onDelay) {
        // Copied because the hook may call OnDelay and replace itself while running.
        auto hook = s.onDelay;
        hook(s.time);
    }
}

void backend_localtime(int& year, int& month, int& day, int& hour, int& minute, int& second) {
    const HeadlessState& s = st();
    year = s.year, month = s.month, day = s.day, hour = s.hour, minute = s.minute, second = s.second;
}

}  // namespace plat

namespace headless {

void Reset() {
    // Runs before the state is replaced, so whatever it changes in this backend is wiped as well.
    plat::display_reset();
    HeadlessState& s = st();
    s = HeadlessState{};
    // A new HeadlessState has an empty mode list, which would refuse every open with a positive
    // depth.
    s.modes = default_modes();
    plat::images_reset();
    plat::fonts_reset();
    plat::rnd_reset();
    plat::draw_state_reset();
    plat::clear_terminate();
    plat::headless_input_reset();
    plat::headless_audio_reset();
    ClearReadFailures();
}

const std::vector<DrawCall>& Draws() { return st().draws; }
void ClearDraws() {
    st().draws.clear();
    st().tris.clear();
}
// At least 2, because a limit of 1 would drop 1 / 2 = 0 calls and the log would outgrow it.
void SetDrawLogLimit(size_t calls) { st().drawLimit = calls < 2 ? 2 : calls; }
void CaptureTriangles(bool on) { st().capture = on; }
const std::vector<TriVertex>& Triangles() { return st().tris; }
int FlipCount() { return st().flips; }
int SubmitCount() { return st().submits; }
int LiveImages() { return plat::images_live(); }
int LiveFonts() { return plat::fonts_live(); }
int LiveSounds() { return plat::sounds_live(); }

void SetGraphicsModes(const std::vector<std::pair<int, int>>& modes) { st().modes = modes; }
// Sets the number of failures still to come rather than adding to it, so 0 cancels them.
void FailNextGraphics(int count) { st().failNext = count; }
void SetBackBufferColor(uint32_t argb) { st().backColor = argb; }

void SetTime(int ms) { st().time = ms; }
// Unlike backend_delay, this moves the clock without calling the OnDelay hook.
void AdvanceTime(int ms) { st().time += ms; }

void SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    HeadlessState& s = st();
    s.year = year, s.month = month, s.day = day, s.hour = hour, s.minute = minute, s.second = second;
}

void Terminate() { plat::set_terminate(); }

int PumpCount() { return st().pumps; }

// An empty function removes the hook, since it is tested before each call.
void OnFlip(std::function<void(int flip)> hook) { st().onFlip = std::move(hook); }
void OnDelay(std::function<void(int ms)> hook) { st().onDelay = std::move(hook); }

}  // namespace headless
