#pragma once
// The UI's triangles, drawn in as few calls as possible: each vertex carries
// its own colour, clip rectangle and rounded-corner shape, so only a change
// of texture starts a new draw call. Gathered once a frame, they can be drawn
// into several boxes of the target (the parts of the screen that changed).

#include <cstdint>
#include <optional>

#include "platform/math.hpp"
#include "platform/sdl/gl_window.hpp"
#include "platform/sdl/pixel_box.hpp"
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

// What a stretch of vertices shows: a digest of the vertices and their
// textures, and the pixels they can touch (empty: none).
struct DrawnLook {
    std::uint64_t digest = 0;
    PixelBox bounds;
};

class UiBatch {
public:
    static std::optional<UiBatch> Create();

    // Starts gathering a frame's triangles.
    void Begin() { batch_.Reset(); }
    void SetTexture(GLuint texture) { batch_.SetTexture(texture); }
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) { batch_.AddQuad(a, b, c, d); }
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) { batch_.AddTriangle(a, b, c); }
    std::size_t vertexCount() const { return batch_.vertices().size(); }
    DrawnLook Look(std::size_t first, std::size_t last) const;
    // Hands the gathered triangles to the driver.
    void End() { batch_.Upload(); }
    // Draws them into the bound target of this size, only inside `box` (blending on, no depth).
    void Draw(PixelSize target, const PixelBox& box);
    int drawCalls() const { return batch_.drawCalls(); }

private:
    explicit UiBatch(ShaderProgram program);

    ShaderProgram program_;
    GLint projection_;
    GLint texture_;
    VertexBatch<UiVertex> batch_;
};

}  // namespace engine::sdl
