#pragma once
// Triangles of one vertex kind gathered and drawn together: one draw call
// per run of triangles that share a texture. The caller has the program and
// the blend state set up.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/sdl/gl_objects.hpp"

namespace engine::sdl {

struct VertexAttribute {
    GLuint index;
    GLint size;
    GLenum type;
    GLboolean normalised;
    std::size_t offset;
};

template <class Vertex>
class VertexBatch {
public:
    explicit VertexBatch(std::initializer_list<VertexAttribute> attributes)
        : vertexArray_(MakeVertexArray()), buffer_(MakeBuffer()) {
        glBindVertexArray(vertexArray_.id());
        glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
        for (const VertexAttribute& a : attributes) {
            glEnableVertexAttribArray(a.index);
            glVertexAttribPointer(a.index, a.size, a.type, a.normalised, sizeof(Vertex),
                                  reinterpret_cast<const void*>(a.offset));
        }
        glBindVertexArray(0);
    }

    void Reset() {
        vertices_.clear();
        texture_ = 0;
        drawCalls_ = 0;
    }
    void SetTexture(GLuint texture) {
        if (texture == texture_) return;
        Flush();
        texture_ = texture;
    }
    // Corners in the order (bottom-left, top-left, top-right, bottom-right).
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    }
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) { vertices_.insert(vertices_.end(), {a, b, c}); }

    void Flush() {
        if (vertices_.empty()) return;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glBindVertexArray(vertexArray_.id());
        glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
        // A fresh store each time, so the driver never waits for the previous draw.
        const std::size_t bytes = vertices_.size() * sizeof(Vertex);
        capacity_ = std::max(capacity_, bytes);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
        glBindVertexArray(0);
        ++drawCalls_;
        vertices_.clear();
    }

    int drawCalls() const { return drawCalls_; }

private:
    GlVertexArray vertexArray_;
    GlBuffer buffer_;
    std::vector<Vertex> vertices_;
    GLuint texture_ = 0;
    int drawCalls_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace engine::sdl
