/*
 * Draws gathered UI triangles with one shader program that clips and smooths edges per pixel, from
 * values each vertex carries. A frame goes from Begin through added quads and triangles to End,
 * after which Draw can run once for each box. Look reads the gathered vertices on the CPU, so its
 * ranges are vertex indices of the current frame only.
 */
#include "platform/sdl/ui_batch.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/sdl/byte_digest.hpp"

namespace engine::sdl {
namespace {

// Shape and clip are flat, taken from a single vertex of each triangle, so all its vertices must
// carry the same values.
constexpr const char* kVertexShader = R"(#version 330 core
uniform mat4 uProjection;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec3 aShape;
layout(location = 5) in vec4 aClip;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec3 vShape;
flat out vec4 vClip;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    vClip = aClip;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Shapes (images) fade out over the pixel across their edge, by the distance
// to their (rounded) box, so edges are smooth without multisampling; text
// and particles (no shape) come smooth from their textures.
constexpr const char* kFragmentShader = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec3 vShape;
flat in vec4 vClip;
out vec4 outColor;
void main() {
    vec2 p = gl_FragCoord.xy;
    if (p.x < vClip.x || p.y < vClip.y || p.x > vClip.z || p.y > vClip.w) discard;
    vec4 color = vColor * texture(uTexture, vUv);
    // Only the rim (the corners' arcs and the last pixel) needs the distance.
    float radius = vShape.z;
    if (vShape.x > 0.0 && any(greaterThan(abs(vLocal), vShape.xy - vec2(max(radius, 1.0))))) {
        vec2 q = abs(vLocal) - vShape.xy + vec2(radius);
        float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        color.a *= clamp(0.5 - distance, 0.0, 1.0);
    }
    if (color.a <= 0.0) discard;
    outColor = color;
}
)";

// Clamping comes first because a channel above 1 would wrap in the byte: 1.2 gives 306, stored as
// 50. Rounding takes 0.5 to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Rgba8 Rgba8::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

std::optional<UiBatch> UiBatch::Create() {
    auto program = ShaderProgram::Build("UI", kVertexShader, kFragmentShader);
    if (!program) return std::nullopt;
    return UiBatch(std::move(*program));
}

// The uniform lookups need program_ built first, which the order of the member declarations
// ensures. Attribute numbers match the shader's layout locations; GL_TRUE turns colour bytes 0 to
// 255 into 0 to 1.
UiBatch::UiBatch(ShaderProgram program)
    : program_(std::move(program)),
      projection_(program_.Uniform("uProjection")),
      texture_(program_.Uniform("uTexture")),
      batch_({{0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position)},
              {1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv)},
              {2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color)},
              {3, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, local)},
              {4, 3, GL_FLOAT, GL_FALSE, offsetof(UiVertex, shape)},
              {5, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, clip)}}) {}

DrawnLook UiBatch::Look(std::size_t first, std::size_t last) const {
    DrawnLook look;
    if (first >= last) return look;
    const std::vector<UiVertex>& vertices = batch_.vertices();
    static_assert(sizeof(UiVertex) % 8 == 0, "vertices are digested as whole words, padding would be read");
    look.digest = DigestBytes(vertices.data() + first, (last - first) * sizeof(UiVertex));
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // Vertices do not hold their texture, so without this the same quad with another picture would
    // keep its digest.
    batch_.ForTexturesIn(first, last, [&](GLuint texture) { look.digest = MixDigest(look.digest, texture); });
    for (std::size_t i = first; i < last; ++i) {
        low = glm::min(low, vertices[i].position);
        high = glm::max(high, vertices[i].position);
    }
    // Nothing is drawn outside the clip rectangle (the same for all of an item's vertices).
    const Vec4& clip = vertices[first].clip;
    low = glm::max(low, Vec2(clip.x, clip.y));
    high = glm::min(high, Vec2(clip.z, clip.w));
    // Fully clipped items keep their digest but get empty bounds.
    if (!(low.x < high.x && low.y < high.y)) return look;
    // Whole pixels, a pixel wider on each side than the triangles reach.
    const GLint left = static_cast<GLint>(std::floor(low.x)) - 1, bottom = static_cast<GLint>(std::floor(low.y)) - 1;
    // For x from 10.3 to 20.2, left is 9 and right is 22, a width of 13.
    const GLint right = static_cast<GLint>(std::ceil(high.x)) + 1, top = static_cast<GLint>(std::ceil(high.y)) + 1;
    look.bounds = {left, bottom, right - left, top - bottom};
    return look;
}

void UiBatch::Draw(PixelSize target, const PixelBox& box) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha adds up as coverage: 0.5 over 0.5 leaves 0.75, where the colour factors would leave
    // 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    // One unit is one framebuffer pixel, the same units the shader's clip test compares with
    // gl_FragCoord.
    ShaderProgram::Set(projection_, glm::ortho(0.0f, static_cast<float>(target.width), 0.0f, static_cast<float>(target.height)));
    ShaderProgram::Set(texture_, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    batch_.Draw();
    glDisable(GL_SCISSOR_TEST);
    // Depth writes come back on because glClear obeys this mask too; blending stays on, depth test
    // and culling off.
    glDepthMask(GL_TRUE);
}

}  // namespace engine::sdl
