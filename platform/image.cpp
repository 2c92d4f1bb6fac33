// Images cut into frames, created images and pixel access. Pixels stay in
// memory so pixel writes and the overlap test work without a GPU.
#include <algorithm>
#include <cstring>

#include "platform/core_state.h"
#include "platform/image_store.h"
#include "platform/platform.h"

namespace plat {
namespace {

// Keeps images in a table whose index is the handle and gives access to their RGBA pixels.
// Loading, screen grabs and CreateImage build an Image, apply the automatic handle and end in
// image_add, which links the frames and assigns the number. Other calls look the handle up with
// image_get and do nothing or return zero if it names no image. The pixels in memory are the
// master copy: whoever changes them sets the frame's dirty flag so that the texture is refreshed.
std::vector<std::unique_ptr<Image>> g_images(1);  // slot 0 stays empty
bool g_automid = false;

// Only -1 asks for the defaults; 0 is a real choice and means no flags.
int normal_flags(int flags) { return flags == -1 ? (MASKEDIMAGE | FILTEREDIMAGE) : flags; }

// When the switch is off, the handle keeps the value the Image was created with. Halves are kept:
// a width of 33 gives 16.5.
void set_auto_handle(Image& img) {
    if (g_automid) {
        img.hx = img.w * 0.5f;
        img.hy = img.h * 0.5f;
    }
}

}  // namespace

// Null for 0, negative, out-of-range and freed handles. The table holds pointers, so the result
// stays valid when images are added, until this one is freed.
Image* image_get(int handle) {
    if (handle <= 0 || handle >= (int)g_images.size()) return nullptr;
    return g_images[handle].get();
}

int image_add(std::unique_ptr<Image> img) {
    std::vector<Frame>& frames = img->frames;
    // The frames of an animation all point to frame 0 as their strip, each with its own layer
    // number. These are addresses inside the vector, so it must not be resized afterwards; moving
    // the Image's owner below does not disturb them.
    if (frames.size() > 1) {
        frames[0].layers = (int)frames.size();
        for (size_t k = 0; k < frames.size(); ++k) {
            frames[k].strip = &frames[0];
            frames[k].layer = (int)k;
        }
    }
    g_images.push_back(std::move(img));
    return (int)g_images.size() - 1;
}

void images_reset() {
    image_free_all();
    pixmap_free_all();
    // Otherwise images made after a reset would still be centred by an earlier setting.
    g_automid = false;
}

int images_live() {
    int live = 0;
    for (auto& p : g_images) live += p ? 1 : 0;
    return live;
}

// The slots stay, emptied: handles are never given out twice, even across a
// reset, so a handle kept from before names nothing instead of a new image.
void image_free_all() {
    for (auto& p : g_images)
        if (p) {
            // Textures are released while the frames still exist, then the image itself goes.
            for (auto& f : p->frames) backend_free_texture(f);
            p.reset();
        }
}


// Cuts `rgba` (w x h) into frames of cw x ch, starting at cell `first`.
int image_from_pixels(const std::vector<uint8_t>& rgba, int w, int h, bool hadAlpha, int cw, int ch,
                      int first, int count, int flags) {
    flags = normal_flags(flags);
    if (cw <= 0 || ch <= 0 || count <= 0 || first < 0) return 0;
    // Only whole cells count: a 100 x 64 picture cut into 32 x 32 has 3 columns and 2 rows, and
    // the last 4 pixels of each row are ignored.
    int cols = w / cw, rows = h / ch;
    // The 64-bit sums cannot overflow. A cell larger than the picture gives 0 cells and stops
    // here, before the loop would divide by cols.
    if ((int64_t)cols * rows < (int64_t)first + count) return 0;
    auto img = std::make_unique<Image>();
    img->w = cw;
    img->h = ch;
    img->flags = flags;
    img->frames.resize((size_t)count);
    // Transparency stored in the file wins; black is masked out only if it had none.
    bool mask = (flags & MASKEDIMAGE) && !hadAlpha;
    for (int k = 0; k < count; ++k) {
        int cell = first + k;
        // Cells are numbered row by row: with 3 columns of 32 x 32, cell 4 starts at (32, 32).
        int cx = (cell % cols) * cw, cy = (cell / cols) * ch;
        Frame& f = img->frames[(size_t)k];
        f.w = cw;
        f.h = ch;
        f.rgba.resize((size_t)cw * ch * 4);
        for (int y = 0; y < ch; ++y)
            std::memcpy(&f.rgba[(size_t)y * cw * 4], &rgba[((size_t)(cy + y) * w + cx) * 4], (size_t)cw * 4);
        if (mask) {
            for (size_t i = 0; i < f.rgba.size(); i += 4) {
                // Only pure black is transparent; a pixel of (1, 0, 0) stays opaque.
                bool black = f.rgba[i] == 0 && f.rgba[i + 1] == 0 && f.rgba[i + 2] == 0;
                f.rgba[i + 3] = black ? 0 : 255;
            }
        }
    }
    set_auto_handle(*img);
    return image_add(std::move(img));
}

}  // namespace plat

using plat::Image;

int LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell, int frameCount,
                  int flags) {
    int w = 0, h = 0;
    bool alpha = false;
    std::vector<uint8_t> rgba;
    if (!plat::png_load(path, w, h, rgba, alpha)) return 0;
    return plat::image_from_pixels(rgba, w, h, alpha, cellWidth, cellHeight, firstCell, frameCount, flags);
}

// The whole picture is one cell, so this gives a single frame.
int LoadImage(const std::string& path, int flags) {
    int w = 0, h = 0;
    bool alpha = false;
    std::vector<uint8_t> rgba;
    if (!plat::png_load(path, w, h, rgba, alpha)) return 0;
    return plat::image_from_pixels(rgba, w, h, alpha, w, h, 0, 1, flags);
}

int CreateImage(int width, int height, int frames, int flags) {
    if (width <= 0 || height <= 0 || frames <= 0) return 0;
    if ((int64_t)width * height * frames > (int64_t)1 << 26) return 0;  // 256 MB of pixels at most
    auto img = std::make_unique<Image>();
    img->w = width;
    img->h = height;
    // The flag is added whatever the caller passes, so images made here can be told from loaded
    // ones.
    img->flags = plat::normal_flags(flags) | DYNAMICIMAGE;
    img->frames.resize((size_t)frames);
    for (auto& f : img->frames) {
        f.w = width;
        f.h = height;
        // All zero means that a new image starts fully transparent.
        f.rgba.assign((size_t)width * height * 4, 0);
    }
    plat::set_auto_handle(*img);
    return plat::image_add(std::move(img));
}

// The slot stays empty, so freeing twice does nothing and no later image gets this number.
void FreeImage(int image) {
    Image* img = plat::image_get(image);
    if (!img) return;
    for (auto& f : img->frames) plat::backend_free_texture(f);
    plat::g_images[(size_t)image].reset();
}

// Applies to images made from now on; existing handles do not change.
void AutoMidHandle(bool on) { plat::g_automid = on; }

void SetImageHandle(int image, float x, float y) {
    if (Image* img = plat::image_get(image)) {
        img->hx = x;
        img->hy = y;
    }
}

void MidHandleImage(int image) {
    if (Image* img = plat::image_get(image)) {
        img->hx = img->w * 0.5f;
        img->hy = img->h * 0.5f;
    }
}

int ImageWidth(int image) {
    Image* img = plat::image_get(image);
    return img ? img->w : 0;
}

int ImageHeight(int image) {
    Image* img = plat::image_get(image);
    return img ? img->h : 0;
}

int ImageFrames(int image) {
    Image* img = plat::image_get(image);
    return img ? (int)img->frames.size() : 0;
}

int ImageFlagsOf(int image) {
    Image* img = plat::image_get(image);
    return img ? img->flags : 0;
}

// Both outputs are set to 0 for an unknown image, so the caller needs no defaults.
void ImageHandleOf(int image, float& x, float& y) {
    Image* img = plat::image_get(image);
    x = img ? img->hx : 0;
    y = img ? img->hy : 0;
}

// Gives direct access to the frame's pixels, four bytes each, or null for an unknown image or
// frame. The pointer goes stale when the image is freed or GrabImage swaps in a new buffer.
uint8_t* LockImage(int image, int frame, bool /*read*/, bool write) {
    Image* img = plat::image_get(image);
    if (!img || frame < 0 || frame >= (int)img->frames.size()) return nullptr;
    plat::Frame& f = img->frames[(size_t)frame];
    if (write) f.dirty = true;
    return f.rgba.data();
}

void UnlockImage(int image, int frame) {
    Image* img = plat::image_get(image);
    if (!img || frame < 0 || frame >= (int)img->frames.size()) return;
    // Set again even if the lock already did: a draw in between clears the flag, and writes made
    // after it would not reach the texture.
    img->frames[(size_t)frame].dirty = true;
}

// Writes outside the left, right or top edge are ignored. The height is not known here, so the
// caller must keep y below it.
void WritePixelARGB(uint8_t* buffer, int width, int x, int y, uint32_t argb) {
    if (!buffer || x < 0 || y < 0 || x >= width) return;
    uint8_t* p = buffer + ((size_t)y * width + x) * 4;
    // The value is ARGB and memory is RGBA: 0x80FF0000 is stored as FF 00 00 80.
    p[0] = (uint8_t)(argb >> 16);
    p[1] = (uint8_t)(argb >> 8);
    p[2] = (uint8_t)argb;
    p[3] = (uint8_t)(argb >> 24);
}

// Reverses WritePixelARGB. Positions it rejects read as 0, which looks the same as a transparent
// black pixel.
uint32_t ReadPixelARGB(const uint8_t* buffer, int width, int x, int y) {
    if (!buffer || x < 0 || y < 0 || x >= width) return 0;
    const uint8_t* p = buffer + ((size_t)y * width + x) * 4;
    return ((uint32_t)p[3] << 24) | ((uint32_t)p[0] << 16) | ((uint32_t)p[1] << 8) | p[2];
}

int GrabScreenImage() {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    if (!plat::backend_grab_screen(w, h, rgba)) return 0;
    // Passing true for the alpha argument turns masking off, so black parts of the screen do not
    // become holes.
    const int image = plat::image_from_pixels(rgba, w, h, true, w, h, 0, 1, SCREENIMAGE);
    // Undoes the centring AutoMidHandle may have applied; if the image could not be made, the
    // handle is 0 and this does nothing.
    SetImageHandle(image, 0, 0);
    return image;
}

// Copies an area the size of the frame, with its top-left corner at (x, y), over the frame's
// pixels.
void GrabImage(int image, int x, int y, int frame) {
    Image* img = plat::image_get(image);
    if (!img || frame < 0 || frame >= (int)img->frames.size()) return;
    plat::Frame& f = img->frames[(size_t)frame];
    std::vector<uint8_t> px;
    // The size must match exactly, because the buffer replaces the frame's own and other code
    // relies on w x h x 4 bytes.
    if (!plat::backend_grab(x, y, f.w, f.h, px) || px.size() != f.rgba.size()) return;
    // A grab is a picture of the screen: fully opaque.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    f.rgba.swap(px);
    f.dirty = true;
}
