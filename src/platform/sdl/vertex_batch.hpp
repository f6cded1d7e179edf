#pragma once
// Triangles of one vertex kind gathered and drawn together: one draw call
// per run of triangles that share a texture. The caller has the program and
// the blend state set up. Uploaded once, the triangles can be drawn several
// times (once per changed part of the screen).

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
        runs_.clear();
        drawCalls_ = 0;
    }
    void SetTexture(GLuint texture) {
        if (!runs_.empty() && runs_.back().texture == texture) return;
        if (!runs_.empty() && runs_.back().first == vertices_.size()) {
            // The last run is still empty: it takes the new texture, or goes if the one before has it.
            runs_.pop_back();
            if (!runs_.empty() && runs_.back().texture == texture) return;
        }
        runs_.push_back({texture, vertices_.size()});
    }
    // Corners in the order (bottom-left, top-left, top-right, bottom-right).
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        if (runs_.empty()) SetTexture(0);
        vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    }
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
        if (runs_.empty()) SetTexture(0);
        vertices_.insert(vertices_.end(), {a, b, c});
    }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    // Calls f with each texture the vertices first..last (exclusive) are drawn with, in order.
    template <class F>
    void ForTexturesIn(std::size_t first, std::size_t last, F f) const {
        auto run = std::upper_bound(runs_.begin(), runs_.end(), first,
                                    [](std::size_t v, const Run& r) { return v < r.first; });
        if (run != runs_.begin()) --run;
        for (; run != runs_.end() && run->first < last; ++run) f(run->texture);
    }

    // Hands the gathered triangles to the driver, to be drawn once or more.
    void Upload() {
        if (vertices_.empty()) return;
        glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
        // A fresh store each time, so the driver never waits for the previous draw.
        const std::size_t bytes = vertices_.size() * sizeof(Vertex);
        capacity_ = std::max(capacity_, bytes);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    }
    // Draws what was last uploaded, one call per texture run.
    void Draw() {
        if (vertices_.empty()) return;
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(vertexArray_.id());
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            const std::size_t end = i + 1 < runs_.size() ? runs_[i + 1].first : vertices_.size();
            if (end == runs_[i].first) continue;
            glBindTexture(GL_TEXTURE_2D, runs_[i].texture);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(runs_[i].first), static_cast<GLsizei>(end - runs_[i].first));
            ++drawCalls_;
        }
        glBindVertexArray(0);
    }
    // Uploads, draws once and starts empty again.
    void Flush() {
        Upload();
        Draw();
        vertices_.clear();
        runs_.clear();
    }

    int drawCalls() const { return drawCalls_; }

private:
    GlVertexArray vertexArray_;
    GlBuffer buffer_;
    struct Run {
        GLuint texture;
        std::size_t first;
    };

    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    int drawCalls_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace engine::sdl
