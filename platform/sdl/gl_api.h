// The OpenGL entry points the SDL backend uses, loaded once through
// SDL_GL_GetProcAddress after the context exists: GL 1.1 with client-side
// vertex arrays (every compatibility context offers it), plus the GLSL calls
// of GL 2.0 where present.
#pragma once

#include <SDL_opengl.h>

namespace plat::gl {

struct Api {
    void (APIENTRY* Viewport)(GLint, GLint, GLsizei, GLsizei);
    void (APIENTRY* MatrixMode)(GLenum);
    void (APIENTRY* LoadIdentity)();
    void (APIENTRY* Ortho)(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble);
    void (APIENTRY* ClearColor)(GLclampf, GLclampf, GLclampf, GLclampf);
    void (APIENTRY* Clear)(GLbitfield);
    void (APIENTRY* Enable)(GLenum);
    void (APIENTRY* Disable)(GLenum);
    void (APIENTRY* BlendFunc)(GLenum, GLenum);
    void (APIENTRY* AlphaFunc)(GLenum, GLclampf);
    void (APIENTRY* GenTextures)(GLsizei, GLuint*);
    void (APIENTRY* DeleteTextures)(GLsizei, const GLuint*);
    void (APIENTRY* BindTexture)(GLenum, GLuint);
    void (APIENTRY* TexImage2D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    void (APIENTRY* TexParameteri)(GLenum, GLenum, GLint);
    void (APIENTRY* TexEnvi)(GLenum, GLenum, GLint);
    void (APIENTRY* PixelStorei)(GLenum, GLint);
    void (APIENTRY* EnableClientState)(GLenum);
    void (APIENTRY* DisableClientState)(GLenum);
    void (APIENTRY* VertexPointer)(GLint, GLenum, GLsizei, const void*);
    void (APIENTRY* TexCoordPointer)(GLint, GLenum, GLsizei, const void*);
    void (APIENTRY* ColorPointer)(GLint, GLenum, GLsizei, const void*);
    void (APIENTRY* DrawArrays)(GLenum, GLint, GLsizei);
    void (APIENTRY* DrawElements)(GLenum, GLsizei, GLenum, const void*);
    void (APIENTRY* ReadPixels)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
    void (APIENTRY* ReadBuffer)(GLenum);
    void (APIENTRY* Flush)();
    void (APIENTRY* Finish)();
    const GLubyte* (APIENTRY* GetString)(GLenum);
    GLenum (APIENTRY* GetError)();

    // GLSL (OpenGL 2.0); null when the context lacks them.
    GLuint (APIENTRY* CreateShader)(GLenum);
    void (APIENTRY* ShaderSource)(GLuint, GLsizei, const GLchar* const*, const GLint*);
    void (APIENTRY* CompileShader)(GLuint);
    void (APIENTRY* GetShaderiv)(GLuint, GLenum, GLint*);
    void (APIENTRY* GetShaderInfoLog)(GLuint, GLsizei, GLsizei*, GLchar*);
    void (APIENTRY* DeleteShader)(GLuint);
    GLuint (APIENTRY* CreateProgram)();
    void (APIENTRY* AttachShader)(GLuint, GLuint);
    void (APIENTRY* LinkProgram)(GLuint);
    void (APIENTRY* GetProgramiv)(GLuint, GLenum, GLint*);
    void (APIENTRY* UseProgram)(GLuint);
    GLint (APIENTRY* GetUniformLocation)(GLuint, const GLchar*);
    void (APIENTRY* Uniform1i)(GLint, GLint);

    // Array textures (OpenGL 3.0); null when the context lacks them.
    void (APIENTRY* TexImage3D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLsizei, GLint, GLenum, GLenum,
                                const void*);
    void (APIENTRY* TexSubImage3D)(GLenum, GLint, GLint, GLint, GLint, GLsizei, GLsizei, GLsizei, GLenum,
                                   GLenum, const void*);
    void (APIENTRY* GetIntegerv)(GLenum, GLint*);
};

extern Api api;

// Fills `api` from the current context; false (with the missing name on
// stderr) when an entry point of GL 1.1 is absent.
bool load();
// True when the GLSL entry points are all there.
bool have_shaders();
// True when the context makes array textures (OpenGL 3.0 or later).
bool have_texture_arrays();

}  // namespace plat::gl
