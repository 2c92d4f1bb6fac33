// Batched 2D drawing over OpenGL 2 (a GLSL pair, texel times vertex colour,
// with the fixed-function pipeline as fallback). Consecutive triangle runs
// with the same texture, filter and blend mode collect in one indexed vertex
// array and reach the GPU in a single glDrawElements; a change of any of the
// three, a clear, a grab, a texture upload or delete, a flip or closing the
// display sends the batch first. Where the context has array textures, the
// frames of an image are the layers of one texture, so a run of different
// frames of one image is one batch. A quad handed over as two triangles sharing
// a diagonal is stored as four vertices, which spares the software
// rasteriser a third of the vertex work on sprites.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/sdl/gl_api.h"
#include "platform/sdl/sdl_display.h"

namespace plat::sdl {
namespace {

using gl::api;

// A vertex as the batch hands it to GL: the texture coordinates with the
// frame's layer.
struct GlVertex {
    float x, y;
    float u, v, layer;
    uint8_t r, g, b, a;
};

struct Batch {
    GLuint tex = 0;
    bool filtered = false;
    int blend = ALPHABLEND;
    float white_u = -1, white_v = -1;  // the texture's white texel, if any
    float white_layer = 0;
    std::vector<GlVertex> verts;
    std::vector<GLuint> index;
};
Batch batch;

constexpr size_t max_batch_vertices = 1 << 18;

// GLSL programs for textured and plain triangles (colour from the
// vertices, times the texel); 0 leaves the fixed-function pipeline, which
// draws the same. Made once: the context lives for the whole run.
const char* vertex_src = R"(#version 110
varying vec4 v_color;
varying vec2 v_tex;
void main() {
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    v_color = gl_Color;
    v_tex = gl_MultiTexCoord0.xy;
}
)";
const char* textured_src = R"(#version 110
uniform sampler2D tex0;
varying vec4 v_color;
varying vec2 v_tex;
void main() {
    gl_FragColor = texture2D(tex0, v_tex) * v_color;
}
)";
const char* plain_src = R"(#version 110
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";
// The textured pair for array textures: the layer comes as the third
// texture coordinate.
const char* vertex_layered_src = R"(#version 110
varying vec4 v_color;
varying vec3 v_tex;
void main() {
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    v_color = gl_Color;
    v_tex = gl_MultiTexCoord0.xyz;
}
)";
const char* layered_src = R"(#version 110
#extension GL_EXT_texture_array : require
uniform sampler2DArray tex0;
varying vec4 v_color;
varying vec3 v_tex;
void main() {
    gl_FragColor = texture2DArray(tex0, v_tex) * v_color;
}
)";
bool programs_tried = false;
GLuint prog_textured = 0, prog_plain = 0, prog_layered = 0;
// Textures are array textures (strips in one texture each); off without
// GLSL or array textures, or when asked for one texture per frame.
bool layered = false;
bool per_frame_asked = false;
bool batching = true;
GLint max_layers = 0;  // of an array texture

GLuint compile(GLenum kind, const char* src, bool quiet = false) {
    GLuint sh = api.CreateShader(kind);
    api.ShaderSource(sh, 1, &src, nullptr);
    api.CompileShader(sh);
    GLint ok = 0;
    api.GetShaderiv(sh, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {0};
        api.GetShaderInfoLog(sh, sizeof log - 1, nullptr, log);
        if (!quiet) std::fprintf(stderr, "platform: shader does not compile (fixed-function drawing): %s\n", log);
        api.DeleteShader(sh);
        return 0;
    }
    return sh;
}

GLuint link(GLuint vs, GLuint fs) {
    if (!vs || !fs) return 0;
    GLuint p = api.CreateProgram();
    api.AttachShader(p, vs);
    api.AttachShader(p, fs);
    api.LinkProgram(p);
    GLint ok = 0;
    api.GetProgramiv(p, GL_LINK_STATUS, &ok);
    return ok ? p : 0;
}

void make_programs() {
    if (programs_tried) return;
    programs_tried = true;
    // The drawing before strips, for comparisons.
    if (SDL_getenv("ZAVIREZUZ_TEXTURE_PER_FRAME")) per_frame_asked = true;
    if (!gl::have_shaders()) return;
    GLuint vs = compile(GL_VERTEX_SHADER, vertex_src);
    GLuint ft = compile(GL_FRAGMENT_SHADER, textured_src);
    GLuint fp = compile(GL_FRAGMENT_SHADER, plain_src);
    GLuint t = link(vs, ft), p = link(vs, fp);
    if (t && p) {
        prog_textured = t;
        prog_plain = p;
        api.UseProgram(t);
        api.Uniform1i(api.GetUniformLocation(t, "tex0"), 0);
        api.UseProgram(0);
    }
    for (GLuint sh : {vs, ft, fp})
        if (sh) api.DeleteShader(sh);
    if (!prog_textured || !gl::have_texture_arrays()) return;
    GLuint lvs = compile(GL_VERTEX_SHADER, vertex_layered_src, true);
    GLuint lfs = compile(GL_FRAGMENT_SHADER, layered_src, true);
    api.GetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &max_layers);
    prog_layered = max_layers > 1 ? link(lvs, lfs) : 0;
    if (prog_layered) {
        api.UseProgram(prog_layered);
        api.Uniform1i(api.GetUniformLocation(prog_layered, "tex0"), 0);
        api.UseProgram(0);
    }
    for (GLuint sh : {lvs, lfs})
        if (sh) api.DeleteShader(sh);
}

GLenum target() { return layered ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D; }

// GL state as last set, so a flush changes only what differs. -1: unknown.
struct Applied {
    int blend = -1;
    int textured = -1;
    GLuint tex = 0;
    int filtered = -1;
};
Applied applied;

void apply_blend(int blend) {
    if (applied.blend == blend) return;
    applied.blend = blend;
    switch (blend) {
    case MASKBLEND:
        api.Disable(GL_BLEND);
        api.Enable(GL_ALPHA_TEST);
        api.AlphaFunc(GL_GEQUAL, 0.5f);
        break;
    case SOLIDBLEND:
        api.Disable(GL_BLEND);
        api.Disable(GL_ALPHA_TEST);
        break;
    case LIGHTBLEND:
        api.Enable(GL_BLEND);
        api.Disable(GL_ALPHA_TEST);
        api.BlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    case SHADEBLEND:
        api.Enable(GL_BLEND);
        api.Disable(GL_ALPHA_TEST);
        api.BlendFunc(GL_DST_COLOR, GL_ZERO);
        break;
    default:  // ALPHABLEND
        api.Enable(GL_BLEND);
        api.Disable(GL_ALPHA_TEST);
        api.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
}

void apply_texture(GLuint tex, bool filtered) {
    int textured = tex != 0;
    if (applied.textured != textured) {
        applied.textured = textured;
        if (textured) {
            api.Enable(GL_TEXTURE_2D);
            api.EnableClientState(GL_TEXTURE_COORD_ARRAY);
        } else {
            api.Disable(GL_TEXTURE_2D);
            api.DisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
        if (prog_textured) api.UseProgram(textured ? (layered ? prog_layered : prog_textured) : prog_plain);
    }
    if (!textured) return;
    if (applied.tex != tex) {
        applied.tex = tex;
        api.BindTexture(target(), tex);
        applied.filtered = -1;  // the filter is a property of each texture
    }
    if (applied.filtered != int(filtered)) {
        applied.filtered = filtered;
        GLint f = filtered ? GL_LINEAR : GL_NEAREST;
        api.TexParameteri(target(), GL_TEXTURE_MIN_FILTER, f);
        api.TexParameteri(target(), GL_TEXTURE_MAG_FILTER, f);
    }
}

bool has_pixels(const Frame& f) { return f.w > 0 && f.h > 0 && f.rgba.size() >= size_t(f.w) * f.h * 4; }

// A new texture bound to the current target, edges clamped.
void make_texture(Frame& owner) {
    if (owner.tex) {
        // Made for the other kind of texture: made again.
        if (applied.tex == owner.tex) applied.tex = 0;
        api.DeleteTextures(1, &owner.tex);
    }
    api.GenTextures(1, &owner.tex);
    api.BindTexture(target(), owner.tex);
    api.TexParameteri(target(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    api.TexParameteri(target(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    owner.layered = layered;
    applied.tex = owner.tex;
    applied.filtered = -1;
}

// Uploads the frame's pixels when its texture is not made yet or the frame
// was written to; the texture is the strip's when textures are layered.
// Returns the texture (0 when the frame has no pixels) and its `layer`.
GLuint upload(Frame& f, float& layer) {
    layer = 0;
    if (!has_pixels(f)) return 0;
    // A strip longer than an array texture holds is drawn frame by frame.
    const bool in_strip = layered && f.strip && f.strip->layers <= max_layers;
    Frame& owner = in_strip ? *f.strip : f;
    const bool made = owner.tex && owner.layered == layered;
    if (in_strip) layer = float(f.layer);
    if (made && !f.dirty) return owner.tex;
    GlTimer timer;
    render_flush();  // the pending batch may show this texture's old pixels
    if (!layered) {
        if (!made) make_texture(f);
        else api.BindTexture(GL_TEXTURE_2D, f.tex), applied.tex = f.tex, applied.filtered = -1;
        api.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, f.w, f.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, f.rgba.data());
        f.dirty = false;
        return f.tex;
    }
    const int layers = in_strip ? owner.layers : 1;
    if (!made) {
        make_texture(owner);
        api.TexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, owner.w, owner.h, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       nullptr);
        for (int k = 0; k < layers; ++k) {
            Frame& each = (&owner)[k];
            if (each.w == owner.w && each.h == owner.h && has_pixels(each))
                api.TexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, k, owner.w, owner.h, 1, GL_RGBA,
                                  GL_UNSIGNED_BYTE, each.rgba.data());
            each.dirty = false;
        }
        return owner.tex;
    }
    api.BindTexture(GL_TEXTURE_2D_ARRAY, owner.tex);
    applied.tex = owner.tex;
    applied.filtered = -1;
    if (f.w == owner.w && f.h == owner.h)
        api.TexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, int(layer), f.w, f.h, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                          f.rgba.data());
    f.dirty = false;
    return owner.tex;
}

inline bool same(const Vertex& a, const Vertex& b) {
    return std::memcmp(&a, &b, sizeof(Vertex)) == 0;
}

}  // namespace

long draw_calls = 0;
bool gl_timing = false;
double gl_ms = 0;

namespace {
int gl_depth = 0;
}  // namespace

GlTimer::GlTimer() {
    if (gl_timing && gl_depth++ == 0) start_ = SDL_GetPerformanceCounter();
}

GlTimer::~GlTimer() {
    if (!gl_timing || gl_depth == 0) return;
    if (--gl_depth == 0)
        gl_ms += double(SDL_GetPerformanceCounter() - start_) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

void render_reset() {
    make_programs();
    layered = prog_layered != 0 && !per_frame_asked;
    applied = Applied{};
    batch.verts.clear();
    batch.index.clear();
    api.Viewport(0, 0, drawable_w, drawable_h);
    api.MatrixMode(GL_PROJECTION);
    api.LoadIdentity();
    api.Ortho(0, logical_w, logical_h, 0, -1, 1);
    api.MatrixMode(GL_MODELVIEW);
    api.LoadIdentity();
    api.Disable(GL_DEPTH_TEST);
    api.Disable(GL_CULL_FACE);
    api.Disable(GL_SCISSOR_TEST);
    api.Disable(GL_DITHER);
    api.Disable(GL_LIGHTING);
    api.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    api.PixelStorei(GL_PACK_ALIGNMENT, 4);
    api.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    api.EnableClientState(GL_VERTEX_ARRAY);
    api.EnableClientState(GL_COLOR_ARRAY);
    // The array pointers are set at each flush: the vertex array moves
    // whenever it grows.
}

void render_flush() {
    if (batch.index.empty()) return;
    GlTimer timer;
    apply_blend(batch.blend);
    apply_texture(batch.tex, batch.filtered);
    const GlVertex* v = batch.verts.data();
    api.VertexPointer(2, GL_FLOAT, sizeof(GlVertex), &v->x);
    api.ColorPointer(4, GL_UNSIGNED_BYTE, sizeof(GlVertex), &v->r);
    if (batch.tex) api.TexCoordPointer(layered ? 3 : 2, GL_FLOAT, sizeof(GlVertex), &v->u);
    api.DrawElements(GL_TRIANGLES, GLsizei(batch.index.size()), GL_UNSIGNED_INT, batch.index.data());
    ++draw_calls;
    batch.verts.clear();
    batch.index.clear();
}

void render_batching(bool on) {
    render_flush();
    batching = on;
}

void render_texture_per_frame(bool on) {
    render_flush();
    per_frame_asked = on;
    layered = prog_layered != 0 && !per_frame_asked;
    applied = Applied{};
}

}  // namespace plat::sdl

namespace plat {

using namespace plat::sdl;

void backend_triangles(Frame* tex, bool filtered, int blend, const Vertex* v, int count) {
    if (!open || !context || count <= 0 || !v) return;
    GLuint id = 0;
    float layer = 0;
    if (tex) {
        id = upload(*tex, layer);
        if (!id) return;
    } else {
        filtered = false;
    }
    if (blend < MASKBLEND || blend > SHADEBLEND) blend = ALPHABLEND;
    // Bounds the memory a batch holds.
    if (batch.verts.size() > max_batch_vertices || !batching) render_flush();
    // Untextured triangles join a batch whose texture has a white texel (the
    // text boxes, frames and highlights between the texts of a panel), by
    // sampling it: the texel times the vertex colour is the colour itself,
    // so the pixels are those of a batch of their own. A batch of untextured
    // triangles is not turned into a textured one: it may hold large areas
    // (a backdrop), which the software rasteriser fills much faster without
    // a texture.
    const bool plain = id == 0;
    if (plain && blend == batch.blend && batch.white_u >= 0 && !batch.index.empty()) {
        id = batch.tex;
        filtered = batch.filtered;
        layer = batch.white_layer;
    }
    if (id != batch.tex || filtered != batch.filtered || blend != batch.blend) {
        render_flush();
        batch.tex = id;
        batch.filtered = filtered;
        batch.blend = blend;
        batch.white_u = tex ? tex->white_u : -1;
        batch.white_v = tex ? tex->white_v : -1;
        batch.white_layer = layer;
    }
    std::vector<GlVertex>& vs = batch.verts;
    std::vector<GLuint>& ix = batch.index;
    GLuint base = GLuint(vs.size());
    const size_t first = vs.size();
    auto put = [&vs, layer](const Vertex& a) { vs.push_back({a.x, a.y, a.u, a.v, layer, a.r, a.g, a.b, a.a}); };
    if (count == 6 && same(v[3], v[0]) && same(v[4], v[2])) {
        put(v[0]);
        put(v[1]);
        put(v[2]);
        put(v[5]);
        size_t n = ix.size();
        ix.resize(n + 6);
        GLuint* p = ix.data() + n;
        p[0] = base, p[1] = base + 1, p[2] = base + 2;
        p[3] = base, p[4] = base + 2, p[5] = base + 3;
    } else {
        count -= count % 3;  // whole triangles only
        for (int i = 0; i < count; ++i) put(v[i]);
        size_t n = ix.size();
        ix.resize(n + size_t(count));
        GLuint* p = ix.data() + n;
        for (int i = 0; i < count; ++i) p[i] = base + GLuint(i);
    }
    if (plain && batch.tex != 0)
        for (size_t i = first; i < vs.size(); ++i) vs[i].u = batch.white_u, vs[i].v = batch.white_v;
}

void backend_cls(int r, int g, int b) {
    if (!open || !context) return;
    GlTimer timer;
    render_flush();
    api.ClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
    api.Clear(GL_COLOR_BUFFER_BIT);
}

void backend_free_texture(Frame& f) {
    if (f.tex && context) {
        if (batch.tex == f.tex) render_flush();
        if (applied.tex == f.tex) applied.tex = 0, applied.filtered = -1;
        api.DeleteTextures(1, &f.tex);
    }
    f.tex = 0;
    f.dirty = true;
    f.layered = false;
}

bool backend_grab(int x, int y, int w, int h, std::vector<uint8_t>& rgba) {
    if (w <= 0 || h <= 0) return false;
    rgba.assign(size_t(w) * h * 4, 0);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    if (!open || !context) return false;
    GlTimer timer;
    render_flush();
    api.ReadBuffer(GL_BACK);
    // Window pixels map to drawable pixels one to one except in a stretched
    // full-screen mode, where each grabbed pixel samples its drawable pixel.
    if (drawable_w == logical_w && drawable_h == logical_h) {
        int x0 = std::max(x, 0), y0 = std::max(y, 0);
        int x1 = std::min(x + w, drawable_w), y1 = std::min(y + h, drawable_h);
        if (x1 <= x0 || y1 <= y0) return true;
        int cw = x1 - x0, ch = y1 - y0;
        std::vector<uint8_t> tmp(size_t(cw) * ch * 4);
        api.ReadPixels(x0, drawable_h - y1, cw, ch, GL_RGBA, GL_UNSIGNED_BYTE, tmp.data());
        // GL rows run bottom up; the result runs top down.
        for (int row = 0; row < ch; ++row) {
            const uint8_t* src = &tmp[size_t(ch - 1 - row) * cw * 4];
            uint8_t* dst = &rgba[(size_t(y0 - y + row) * w + (x0 - x)) * 4];
            std::memcpy(dst, src, size_t(cw) * 4);
        }
    } else {
        std::vector<uint8_t> all(size_t(drawable_w) * drawable_h * 4);
        api.ReadPixels(0, 0, drawable_w, drawable_h, GL_RGBA, GL_UNSIGNED_BYTE, all.data());
        for (int row = 0; row < h; ++row) {
            int ly = y + row;
            if (ly < 0 || ly >= logical_h) continue;
            int dy = int((ly + 0.5) * drawable_h / logical_h);
            for (int col = 0; col < w; ++col) {
                int lx = x + col;
                if (lx < 0 || lx >= logical_w) continue;
                int dx = int((lx + 0.5) * drawable_w / logical_w);
                const uint8_t* src = &all[(size_t(drawable_h - 1 - dy) * drawable_w + dx) * 4];
                std::memcpy(&rgba[(size_t(row) * w + col) * 4], src, 4);
            }
        }
    }
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // screen pixels are opaque
    return true;
}

bool backend_grab_screen(int& w, int& h, std::vector<uint8_t>& rgba) {
    w = drawable_w;
    h = drawable_h;
    if (!open || !context || w <= 0 || h <= 0) return false;
    GlTimer timer;
    render_flush();
    api.ReadBuffer(GL_BACK);
    std::vector<uint8_t> all(size_t(w) * h * 4);
    api.ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, all.data());
    rgba.resize(all.size());
    for (int row = 0; row < h; ++row)
        std::memcpy(&rgba[size_t(row) * w * 4], &all[size_t(h - 1 - row) * w * 4], size_t(w) * 4);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace plat
