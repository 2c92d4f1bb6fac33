// Pixmaps: RGBA pictures in memory for screen grabs and PNG writing.
#include "platform/image_store.h"
#include "platform/platform.h"

namespace plat {
namespace {
// A handle is an index into this table, so the empty slot 0 lets 0 mean "no pixmap".
std::vector<std::unique_ptr<Pixmap>> g_pixmaps(1);  // slot 0 stays empty
}

Pixmap* pixmap_get(int handle) {
    if (handle <= 0 || handle >= (int)g_pixmaps.size()) return nullptr;
    return g_pixmaps[(size_t)handle].get();
}

int pixmap_add(std::unique_ptr<Pixmap> pm) {
    // Only appends, never filling a freed slot, so a handle stale after FreePixmap finds null, not
    // a newer picture.
    g_pixmaps.push_back(std::move(pm));
    return (int)g_pixmaps.size() - 1;
}

void pixmap_free_all() {
    g_pixmaps.clear();
    // Restores the empty slot 0; without it the next pixmap added would get handle 0, which
    // callers read as failure.
    g_pixmaps.resize(1);
}

}  // namespace plat

int CreatePixmap(int width, int height) {
    // Widening before the multiply matters: 65536 x 65536 would overflow an int. 8192 x 8192 is
    // exactly 2^26 pixels and still passes.
    if (width <= 0 || height <= 0 || (int64_t)width * height > (int64_t)1 << 26) return 0;  // 256 MB of pixels at most
    auto pm = std::make_unique<plat::Pixmap>();
    pm->w = width;
    pm->h = height;
    pm->rgba.assign((size_t)width * height * 4, 0);
    return plat::pixmap_add(std::move(pm));
}

int LoadPixmapPNG(const std::string& path) {
    auto pm = std::make_unique<plat::Pixmap>();
    bool alpha = false;
    if (!plat::png_load(path, pm->w, pm->h, pm->rgba, alpha)) return 0;
    return plat::pixmap_add(std::move(pm));
}

void FreePixmap(int pixmap) {
    // Empties the slot but keeps it in place, so the handles after it stay valid.
    if (plat::pixmap_get(pixmap)) plat::g_pixmaps[(size_t)pixmap].reset();
}

int PixmapWidth(int pixmap) {
    plat::Pixmap* p = plat::pixmap_get(pixmap);
    return p ? p->w : 0;
}

int PixmapHeight(int pixmap) {
    plat::Pixmap* p = plat::pixmap_get(pixmap);
    return p ? p->h : 0;
}

uint8_t* PixmapPixels(int pixmap) {
    plat::Pixmap* p = plat::pixmap_get(pixmap);
    // The pointer lasts until the pixmap is freed; adding others moves only the table's owning
    // pointers, not the pixels.
    return p ? p->rgba.data() : nullptr;
}

int GrabPixmap(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0 || (int64_t)width * height > (int64_t)1 << 26) return 0;  // 256 MB of pixels at most
    auto pm = std::make_unique<plat::Pixmap>();
    pm->w = width;
    pm->h = height;
    // The size must match because SavePixmapPNG passes on a bare pointer with width and height,
    // without a length.
    if (!plat::backend_grab(x, y, width, height, pm->rgba) ||
        pm->rgba.size() != (size_t)width * height * 4)
        return 0;
    return plat::pixmap_add(std::move(pm));
}

int SavePixmapPNG(int pixmap, const std::string& path, int compression) {
    plat::Pixmap* p = plat::pixmap_get(pixmap);
    if (!p) return 0;
    return plat::png_save(path, p->w, p->h, p->rgba.data(), compression) ? 1 : 0;
}
