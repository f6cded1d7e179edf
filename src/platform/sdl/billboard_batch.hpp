#pragma once
// Textured, tinted quads in the 3-D world (particles, 3-D labels), blended
// over the scene with depth testing but without writing depth. Quads that
// share a texture go out in one draw call.

#include <optional>

#include "platform/sdl/shader_program.hpp"
#include "platform/sdl/ui_batch.hpp"

namespace engine::sdl {

struct BillboardVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Rgba8 color;
};

class BillboardBatch {
public:
    static std::optional<BillboardBatch> Create();

    void Begin(const Mat4& viewProjection);
    void SetTexture(GLuint texture) { batch_.SetTexture(texture); }
    void AddQuad(const BillboardVertex& a, const BillboardVertex& b, const BillboardVertex& c, const BillboardVertex& d) {
        batch_.AddQuad(a, b, c, d);
    }
    void End();
    int drawCalls() const { return batch_.drawCalls(); }

private:
    explicit BillboardBatch(ShaderProgram program);

    ShaderProgram program_;
    GLint projection_;
    GLint texture_;
    VertexBatch<BillboardVertex> batch_;
};

}  // namespace engine::sdl
