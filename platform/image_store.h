// Images and pixmaps as the shared platform code keeps them: a handle table
// of pictures cut into frames, with the pixels kept in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace plat {

struct Image {
    int w = 0, h = 0;        // one frame
    int flags = 0;           // MASKEDIMAGE | FILTEREDIMAGE | DYNAMICIMAGE
    float hx = 0, hy = 0;    // handle: the drawing position and pivot
    std::vector<Frame> frames;
};

struct Pixmap {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

// nullptr for 0, stale or unknown handles.
Image* image_get(int handle);
Pixmap* pixmap_get(int handle);
int image_add(std::unique_ptr<Image> img);
int pixmap_add(std::unique_ptr<Pixmap> pm);
// Frees every image (and its textures) and pixmap; handles are not reused.
void images_reset();
void image_free_all();
void pixmap_free_all();
// Cuts an RGBA picture into frames of cw x ch from cell `first` on, row by
// row; 0 when the picture holds fewer whole cells than needed.
int image_from_pixels(const std::vector<uint8_t>& rgba, int w, int h, bool hadAlpha, int cw, int ch,
                      int first, int count, int flags);

// Decodes a PNG file of any colour type into 8-bit RGBA. `hadAlpha` is true
// when the picture carries alpha (an alpha channel or a tRNS chunk).
bool png_load(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba, bool& hadAlpha);
// Writes 8-bit RGB (alpha dropped) at zlib level `compression`.
bool png_save(const std::string& path, int w, int h, const uint8_t* rgba, int compression);

}  // namespace plat
