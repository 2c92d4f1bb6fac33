// Image fonts: FreeType renders the 256 Latin-1 glyphs of a face at a pixel
// size into one atlas frame (white, coverage in alpha); text is drawn as one
// textured quad per glyph. Font 0, and any font that failed to load, is the
// built-in 8 x 16 bitmap font.
#include <algorithm>
#include <cmath>
#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include "platform/core_state.h"
#include "platform/draw_state.h"
#include "platform/fallback_font.h"
#include "platform/platform.h"

namespace plat {
namespace {

// Turns a font file into a glyph table plus a texture atlas, and text into quads cut from it.
// LoadImageFont rasterises the codes into coverage bitmaps, build_atlas packs them and fills in
// the texture coordinates, and the finished font goes into g_fonts, whose index is the handle.
// Drawing and measuring go through font_of with the handle in g_draw.font, so both use the same
// advances and the same fallback. Freed fonts leave an empty slot behind, which font_of treats
// like an unknown handle.
struct Glyph {
    int w = 0, h = 0;        // bitmap size
    int ox = 0, oy = 0;      // bitmap top-left relative to the pen at the text's top
    int advance = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

struct Font {
    Frame atlas;
    Glyph glyphs[256];
    int height = 0;
    bool filtered = true;
};

std::vector<std::unique_ptr<Font>> g_fonts(1);  // slot 0: unused (fallback below)
std::unique_ptr<Font> g_fallback;
FT_Library g_ft = nullptr;

struct Bitmap {
    int w = 0, h = 0;
    std::vector<uint8_t> cov;  // coverage 0..255
};

// Packs the glyph bitmaps into one atlas with a pixel of space around each.
void build_atlas(Font& f, Bitmap (&bm)[256]) {
    int64_t area = 0;
    int widest = 1;
    for (auto& b : bm) {
        area += (int64_t)(b.w + 2) * (b.h + 2);
        widest = std::max(widest, b.w + 2);
    }
    // The width doubles from 64 until a square of that side holds the cells with a quarter to
    // spare and the widest cell fits. For 256 cells of 10 x 18 the area is 46080, with the spare
    // 57600, so the width becomes 256; 25 cells fit in a row, and 11 rows give a height of 198.
    int aw = 64;
    while ((int64_t)aw * aw < area * 5 / 4 || aw < widest) aw *= 2;
    // Shelf packing, row by row.
    int x = 0, y = 0, row = 0;
    int pos[256][2];
    for (int c = 0; c < 256; ++c) {
        int w = bm[c].w + 2, h = bm[c].h + 2;
        // A cell that would cross the right edge starts a new shelf below the tallest cell of the
        // current one.
        if (x + w > aw) {
            x = 0;
            y += row;
            row = 0;
        }
        pos[c][0] = x + 1;
        pos[c][1] = y + 1;
        x += w;
        row = std::max(row, h);
    }
    // The height is what the shelves really used, not a power of two.
    int ah = std::max(1, y + row);
    f.atlas.w = aw;
    f.atlas.h = ah;
    f.atlas.rgba.assign((size_t)aw * ah * 4, 0);
    // Colour is white even where coverage is 0, so filtering at a glyph's edge blends only alpha
    // and brings in no dark fringe.
    for (size_t i = 0; i < f.atlas.rgba.size(); i += 4) f.atlas.rgba[i] = f.atlas.rgba[i + 1] = f.atlas.rgba[i + 2] = 255;
    f.atlas.dirty = true;
    // The corner texel lies outside every glyph's box and its margin: an
    // opaque white one lets rectangles, lines and ovals join a text batch.
    f.atlas.rgba[3] = 255;
    // Half a texel in is the centre of the corner texel, where filtered sampling returns that
    // texel alone.
    f.atlas.white_u = 0.5f / (float)aw;
    f.atlas.white_v = 0.5f / (float)ah;
    for (int c = 0; c < 256; ++c) {
        Glyph& g = f.glyphs[c];
        const Bitmap& b = bm[c];
        for (int yy = 0; yy < b.h; ++yy)
            for (int xx = 0; xx < b.w; ++xx)
                f.atlas.rgba[((size_t)(pos[c][1] + yy) * aw + pos[c][0] + xx) * 4 + 3] = b.cov[(size_t)yy * b.w + xx];
        g.w = b.w;
        g.h = b.h;
        g.u0 = (float)pos[c][0] / aw;
        g.v0 = (float)pos[c][1] / ah;
        g.u1 = (float)(pos[c][0] + b.w) / aw;
        g.v1 = (float)(pos[c][1] + b.h) / ah;
    }
}

// Built on first use and kept until fonts_reset, so a returned reference must not be held across a
// reset.
const Font& fallback() {
    if (!g_fallback) {
        auto f = std::make_unique<Font>();
        static Bitmap bm[256];
        for (int c = 0; c < 256; ++c) {
            bm[c].w = kFallbackW;
            bm[c].h = kFallbackH;
            bm[c].cov.assign((size_t)kFallbackW * kFallbackH, 0);
            // The high bit of a row byte is the leftmost pixel, so column 0 tests 0x80 and column
            // 7 tests 0x01.
            for (int y = 0; y < kFallbackH; ++y)
                for (int x = 0; x < kFallbackW; ++x)
                    if (kFallbackGlyphs[c][y] & (0x80 >> x)) bm[c].cov[(size_t)y * kFallbackW + x] = 255;
        }
        build_atlas(*f, bm);
        // This has to follow build_atlas, which sets each glyph's size from its bitmap and would
        // overwrite the zeros given to blank glyphs here.
        for (int c = 0; c < 256; ++c) {
            f->glyphs[c].advance = (c < 32 || (c >= 127 && c < 160)) ? 0 : kFallbackW;
            bool blank = true;
            for (int y = 0; y < kFallbackH; ++y) blank = blank && kFallbackGlyphs[c][y] == 0;
            if (blank) f->glyphs[c].w = f->glyphs[c].h = 0;  // nothing to draw (space, controls)
        }
        f->height = kFallbackH;
        f->filtered = false;
        g_fallback = std::move(f);
    }
    return *g_fallback;
}

// Zero, negative, out-of-range and freed handles all end at the fallback, so callers get a usable
// font in every case.
const Font& font_of(int handle) {
    if (handle > 0 && handle < (int)g_fonts.size() && g_fonts[(size_t)handle]) return *g_fonts[(size_t)handle];
    return fallback();
}

}  // namespace

// Slot 0 is empty and the fallback lives outside the table, so neither is counted.
int fonts_live() {
    int live = 0;
    for (auto& f : g_fonts) live += f ? 1 : 0;
    return live;
}

void fonts_reset() {
    // Slots stay, emptied, so no handle is given out twice (as for images).
    for (auto& f : g_fonts)
        if (f) {
            backend_free_texture(f->atlas);
            f.reset();
        }
    // The texture goes before the font that owns its atlas; the next use of font 0 builds the
    // fallback again.
    if (g_fallback) backend_free_texture(g_fallback->atlas);
    g_fallback.reset();
    g_draw.font = 0;
}

// The pen runs in coordinates relative to (x, y), starting at minus the handle. Control codes have
// no box and no advance, so a line break in the text neither draws nor moves the pen.
void font_draw_text(const std::string& text, float x, float y) {
    // The atlas is passed as non-const because the backend clears its dirty flag when it takes the
    // pixels.
    Font& f = const_cast<Font&>(font_of(g_draw.font));
    float pen = -g_draw.hx;
    float top = -g_draw.hy;
    // The unsigned type keeps bytes from 128 up as indices 128 to 255 instead of negative ones.
    for (unsigned char c : text) {
        const Glyph& g = f.glyphs[c];
        if (g.w > 0 && g.h > 0) {
            float lx = pen + (float)g.ox, ly = top + (float)g.oy;
            draw_quad(&f.atlas, f.filtered, x, y, lx, ly, lx + (float)g.w, ly + (float)g.h, g.u0, g.v0, g.u1, g.v1);
        }
        pen += (float)g.advance;
    }
}

}  // namespace plat

// Returns the new handle, or 0 on failure, which as a handle selects the built-in font.
int LoadImageFont(const std::string& path, int pixelSize, int style) {
    using namespace plat;
    if (pixelSize <= 0 || pixelSize > 1000 || FileType(path) != 1) return 0;
    // The library is started by the first load that gets here and then shared; after a failed
    // start the pointer is null again, so a later load retries.
    if (!g_ft && FT_Init_FreeType(&g_ft) != 0) {
        g_ft = nullptr;
        return 0;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(g_ft, path.c_str(), 0, &face) != 0) return 0;
    if (FT_Set_Pixel_Sizes(face, 0, (FT_UInt)pixelSize) != 0) {
        FT_Done_Face(face);
        return 0;
    }
    // Latin-1 codes equal the first 256 Unicode code points, so c can be looked up below without
    // conversion.
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    bool smooth = (style & SMOOTHFONT) != 0;
    auto f = std::make_unique<Font>();
    f->filtered = smooth;
    // Metrics come in 1/64 pixel. Rounding both away from the baseline keeps the line tall enough:
    // an ascender of 928 (14.5) gives 15, a descender of -208 (-3.25) gives -4, and the height is
    // 19.
    int asc = (int)std::ceil(face->size->metrics.ascender / 64.0);
    int desc = (int)std::floor(face->size->metrics.descender / 64.0);
    f->height = std::max(1, asc - desc);
    static Bitmap bm[256];
    for (int c = 0; c < 256; ++c) {
        // The array is static and still holds the previous font's bitmaps; without this, a code
        // skipped below would be packed with an old glyph.
        bm[c] = Bitmap{};
        Glyph& g = f->glyphs[c];
        if (c < 32 || (c >= 127 && c < 160)) continue;  // control codes draw nothing
        FT_UInt gi = FT_Get_Char_Index(face, (FT_ULong)c);
        // A glyph that fails to load or render is left empty with advance 0, and the rest of the
        // font still loads.
        if (FT_Load_Glyph(face, gi, FT_LOAD_DEFAULT | (smooth ? 0 : FT_LOAD_TARGET_MONO)) != 0) continue;
        FT_GlyphSlot slot = face->glyph;
        // Both styles reshape the outline, so they must come between loading and rendering. The
        // advance is read afterwards and so includes the widening by bold.
        if (style & BOLDFONT) FT_GlyphSlot_Embolden(slot);
        if (style & ITALICFONT) FT_GlyphSlot_Oblique(slot);
        if (FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) continue;
        const FT_Bitmap& b = slot->bitmap;
        g.advance = (int)std::lround(slot->advance.x / 64.0);
        g.ox = slot->bitmap_left;
        // bitmap_top counts upwards from the baseline, while oy counts down from the top of the
        // text: with asc 15 and bitmap_top 11, the bitmap starts 4 pixels down.
        g.oy = asc - slot->bitmap_top;
        bm[c].w = (int)b.width;
        bm[c].h = (int)b.rows;
        bm[c].cov.assign((size_t)b.width * b.rows, 0);
        for (unsigned y = 0; y < b.rows; ++y) {
            // Rows are pitch bytes apart, which need not equal the width.
            const unsigned char* row = b.buffer + (ptrdiff_t)y * b.pitch;
            for (unsigned x = 0; x < b.width; ++x) {
                // Mono bitmaps pack eight pixels into a byte, high bit first: x = 10 is byte 1,
                // mask 0x20. They expand to 0 or 255 so that build_atlas sees one format.
                uint8_t v = b.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0)
                                                               : row[x];
                bm[c].cov[(size_t)y * b.width + x] = v;
            }
        }
    }
    // The face can go now, since the coverage has been copied into bm.
    FT_Done_Face(face);
    build_atlas(*f, bm);
    g_fonts.push_back(std::move(f));
    return (int)g_fonts.size() - 1;
}

// The slot is emptied but kept, so other handles stay valid and this one is not given out again.
// If the font was selected, drawing returns to font 0.
void FreeImageFont(int font) {
    using namespace plat;
    if (font <= 0 || font >= (int)g_fonts.size() || !g_fonts[(size_t)font]) return;
    backend_free_texture(g_fonts[(size_t)font]->atlas);
    g_fonts[(size_t)font].reset();
    if (g_draw.font == font) g_draw.font = 0;
}

void SetImageFont(int font) {
    using namespace plat;
    g_draw.font = (font > 0 && font < (int)g_fonts.size() && g_fonts[(size_t)font]) ? font : 0;
}

int GetImageFont() { return plat::g_draw.font; }

// Sums the advances, exactly the distance the pen travels in font_draw_text; a slanted last glyph
// may reach beyond it.
int TextWidth(const std::string& text) {
    const plat::Font& f = plat::font_of(plat::g_draw.font);
    int w = 0;
    for (unsigned char c : text) w += f.glyphs[c].advance;
    return w;
}

// The height belongs to the font, so an empty string gets the same value as any other.
int TextHeight(const std::string& text) {
    (void)text;
    return plat::font_of(plat::g_draw.font).height;
}
