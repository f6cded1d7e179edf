/*
 * Wraps a GL object id in a move-only handle whose destructor calls the delete function given as a
 * template argument. The Make functions generate an id and hand it straight to a handle; for
 * programs and shaders the caller passes an existing id to the constructor. An id of 0 means no
 * object. A handle must be released while the context its object belongs to is current.
 */
#pragma once
// Owning handles for OpenGL objects, so every buffer, texture and program is
// released with the object that made it (and never twice).

#include <epoxy/gl.h>

#include <utility>

namespace engine::sdl {

// With the release function as a template argument, each kind of object is a distinct type, so a
// texture handle cannot be passed where a buffer handle is expected.
template <void (*Release)(GLuint)>
class GlHandle {
public:
    GlHandle() = default;
    explicit GlHandle(GLuint id) : id_(id) {}
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    // The source is left at 0, so its destructor releases nothing.
    GlHandle(GlHandle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        // Without this test a move onto itself would delete the object and leave the handle empty.
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~GlHandle() { Reset(); }

    GLuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset() {
        if (id_) Release(id_);
        id_ = 0;
    }

private:
    GLuint id_ = 0;
};

namespace gl_release {
// These give one signature to GL calls that take a count and an array and to those that take a
// single id.
inline void Buffer(GLuint id) { glDeleteBuffers(1, &id); }
inline void VertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
inline void Texture(GLuint id) { glDeleteTextures(1, &id); }
inline void Program(GLuint id) { glDeleteProgram(id); }
inline void Shader(GLuint id) { glDeleteShader(id); }
inline void Framebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
inline void Renderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
}  // namespace gl_release

using GlBuffer = GlHandle<gl_release::Buffer>;
using GlVertexArray = GlHandle<gl_release::VertexArray>;
using GlTexture = GlHandle<gl_release::Texture>;
using GlProgram = GlHandle<gl_release::Program>;
using GlShader = GlHandle<gl_release::Shader>;
using GlFramebuffer = GlHandle<gl_release::Framebuffer>;
using GlRenderbuffer = GlHandle<gl_release::Renderbuffer>;

inline GlBuffer MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return GlBuffer(id);
}
inline GlVertexArray MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return GlVertexArray(id);
}
inline GlTexture MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return GlTexture(id);
}
inline GlFramebuffer MakeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return GlFramebuffer(id);
}
inline GlRenderbuffer MakeRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return GlRenderbuffer(id);
}

}  // namespace engine::sdl
