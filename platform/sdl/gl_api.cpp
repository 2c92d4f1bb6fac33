/*
 * Fills one shared table of OpenGL function pointers by asking SDL for each name. The required GL
 * 1.1 calls decide whether loading succeeds, while the shader and array texture calls may stay
 * null. A context must be current before the table is loaded, and the two capability checks read
 * the table, so they give a useful answer only after that.
 */
#include "platform/sdl/gl_api.h"

#include <SDL.h>

#include <cstdio>

namespace plat::gl {

// Value-initialised, so every pointer is null until load() runs, and the capability checks answer
// false before then.
Api api{};

namespace {

// An entry point the program can do without: null where the driver lacks it.
template <typename F>
void opt(F& slot, const char* name) {
    slot = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

// An entry point the program needs: its absence is reported.
template <typename F>
bool get(F& slot, const char* name) {
    // The slot is written even on failure, so a missing required call is left null as well as
    // reported.
    opt(slot, name);
    if (!slot) std::fprintf(stderr, "platform: OpenGL entry point %s is missing\n", name);
    return slot != nullptr;
}

}  // namespace

bool load() {
    // &= does not short-circuit: after one missing name the rest are still looked up, so a single
    // run reports them all.
    bool ok = true;
    ok &= get(api.Viewport, "glViewport");
    ok &= get(api.MatrixMode, "glMatrixMode");
    ok &= get(api.LoadIdentity, "glLoadIdentity");
    ok &= get(api.Ortho, "glOrtho");
    ok &= get(api.ClearColor, "glClearColor");
    ok &= get(api.Clear, "glClear");
    ok &= get(api.Enable, "glEnable");
    ok &= get(api.Disable, "glDisable");
    ok &= get(api.BlendFunc, "glBlendFunc");
    ok &= get(api.AlphaFunc, "glAlphaFunc");
    ok &= get(api.GenTextures, "glGenTextures");
    ok &= get(api.DeleteTextures, "glDeleteTextures");
    ok &= get(api.BindTexture, "glBindTexture");
    ok &= get(api.TexImage2D, "glTexImage2D");
    ok &= get(api.TexParameteri, "glTexParameteri");
    ok &= get(api.TexEnvi, "glTexEnvi");
    ok &= get(api.PixelStorei, "glPixelStorei");
    ok &= get(api.EnableClientState, "glEnableClientState");
    ok &= get(api.DisableClientState, "glDisableClientState");
    ok &= get(api.VertexPointer, "glVertexPointer");
    ok &= get(api.TexCoordPointer, "glTexCoordPointer");
    ok &= get(api.ColorPointer, "glColorPointer");
    ok &= get(api.DrawArrays, "glDrawArrays");
    ok &= get(api.DrawElements, "glDrawElements");
    ok &= get(api.ReadPixels, "glReadPixels");
    ok &= get(api.ReadBuffer, "glReadBuffer");
    ok &= get(api.Flush, "glFlush");
    ok &= get(api.Finish, "glFinish");
    ok &= get(api.GetString, "glGetString");
    ok &= get(api.GetError, "glGetError");
    // From here on a missing name neither prints anything nor changes ok; callers find out through
    // have_shaders() and have_texture_arrays().
    opt(api.CreateShader, "glCreateShader");
    opt(api.ShaderSource, "glShaderSource");
    opt(api.CompileShader, "glCompileShader");
    opt(api.GetShaderiv, "glGetShaderiv");
    opt(api.GetShaderInfoLog, "glGetShaderInfoLog");
    opt(api.DeleteShader, "glDeleteShader");
    opt(api.CreateProgram, "glCreateProgram");
    opt(api.AttachShader, "glAttachShader");
    opt(api.LinkProgram, "glLinkProgram");
    opt(api.GetProgramiv, "glGetProgramiv");
    opt(api.UseProgram, "glUseProgram");
    opt(api.GetUniformLocation, "glGetUniformLocation");
    opt(api.Uniform1i, "glUniform1i");
    opt(api.TexImage3D, "glTexImage3D");
    opt(api.TexSubImage3D, "glTexSubImage3D");
    opt(api.GetIntegerv, "glGetIntegerv");
    return ok;
}

// All or nothing: a driver offering only some of these calls counts as having no shaders.
bool have_shaders() {
    return api.CreateShader && api.ShaderSource && api.CompileShader && api.GetShaderiv &&
           api.GetShaderInfoLog && api.DeleteShader && api.CreateProgram && api.AttachShader &&
           api.LinkProgram && api.GetProgramiv && api.UseProgram && api.GetUniformLocation && api.Uniform1i;
}

bool have_texture_arrays() {
    // Checked first, so before load() this returns without calling GetString through a null
    // pointer.
    if (!api.TexImage3D || !api.TexSubImage3D || !api.GetIntegerv) return false;
    const char* version = reinterpret_cast<const char*>(api.GetString(GL_VERSION));
    // A non-null address does not prove that the context supports the call, so the version must
    // agree. "3.3.0" passes and "2.1" fails, as does a string starting with "OpenGL ES". The tests
    // run left to right, so a string too short to hold a second character is not read past its
    // end.
    return version && version[0] >= '3' && version[0] <= '9' && version[1] == '.';
}

}  // namespace plat::gl
