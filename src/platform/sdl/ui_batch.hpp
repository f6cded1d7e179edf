#pragma once
// The UI's triangles, drawn in as few calls as possible: each vertex carries
// its own colour, clip rectangle and rounded-corner shape, so only a change
// of texture starts a new draw call.

#include <cstdint>
#include <optional>

#include "platform/math.hpp"
#include "platform/sdl/gl_window.hpp"
#include "platform/sdl/shader_program.hpp"
#include "platform/sdl/vertex_batch.hpp"

namespace engine::sdl {

struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    static Rgba8 From(const Color& color);
};

struct UiVertex {
    Vec2 position{0};  // framebuffer pixels, origin bottom left
    Vec2 uv{0};
    Rgba8 color;
    Vec2 local{0};  // from the shape's centre, in pixels (for rounded corners)
    Vec3 shape{0};  // half width, half height, corner radius in pixels; zero: no shape (text, particles)
    Vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};  // x min, y min, x max, y max in framebuffer pixels
};

class UiBatch {
public:
    static std::optional<UiBatch> Create();

    // Starts the UI pass over a target of this size (blending on, no depth).
    void Begin(PixelSize target);
    void SetTexture(GLuint texture) { batch_.SetTexture(texture); }
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) { batch_.AddQuad(a, b, c, d); }
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) { batch_.AddTriangle(a, b, c); }
    void End();
    int drawCalls() const { return batch_.drawCalls(); }

private:
    explicit UiBatch(ShaderProgram program);

    ShaderProgram program_;
    GLint projection_;
    GLint texture_;
    VertexBatch<UiVertex> batch_;
};

}  // namespace engine::sdl
