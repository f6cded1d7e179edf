/*
 * Draws textured, tinted quads through one shader program and one vertex batch. Quads are added
 * between Begin, which resets the batch and sets the blend and depth state, and End, which flushes
 * what is still queued. Create builds the shader first and gives nothing when that fails.
 */
#include "platform/sdl/billboard_batch.hpp"

#include <cstddef>

namespace engine::sdl {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
    vec4 color = vColor * texture(uTexture, vUv);
    if (color.a <= 0.004) discard;
    outColor = color;
}
)";

}  // namespace

std::optional<BillboardBatch> BillboardBatch::Create() {
    auto program = ShaderProgram::Build("billboard", kVertexShader, kFragmentShader);
    if (!program) return std::nullopt;
    return BillboardBatch(std::move(*program));
}

// The attribute indices 0, 1 and 2 match the layout locations in the vertex shader. Colour bytes
// are normalised, so 255 reaches the shader as 1.0.
BillboardBatch::BillboardBatch(ShaderProgram program)
    : program_(std::move(program)),
      projection_(program_.Uniform("uViewProjection")),
      texture_(program_.Uniform("uTexture")),
      batch_({{0, 3, GL_FLOAT, GL_FALSE, offsetof(BillboardVertex, position)},
              {1, 2, GL_FLOAT, GL_FALSE, offsetof(BillboardVertex, uv)},
              {2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(BillboardVertex, color)}}) {}

void BillboardBatch::Begin(const Mat4& viewProjection) {
    batch_.Reset();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: 0.5 over 0.5 leaves 0.5 + 0.5 *
    // 0.5 = 0.75, where the colour factors would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    ShaderProgram::Set(projection_, viewProjection);
    ShaderProgram::Set(texture_, 0);
}

void BillboardBatch::End() {
    batch_.Flush();
    // Restored after the flush, which still needs it off; a later glClear of depth would do
    // nothing while the mask is off.
    glDepthMask(GL_TRUE);
}

}  // namespace engine::sdl
