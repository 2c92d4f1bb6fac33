// Resets of the shared code's module state, used by headless::Reset().
#pragma once

namespace plat {
void rnd_reset();           // generator state 4660
void images_reset();        // no images or pixmaps, AutoMidHandle off
void fonts_reset();         // no loaded fonts, font 0 current
void draw_state_reset();    // drawing state of a freshly opened display
void display_reset();       // closed display, cached modes dropped

// Handles loaded or created and not freed yet (headless::LiveImages and the
// like report them).
int images_live();
int fonts_live();
int sounds_live();
}  // namespace plat
