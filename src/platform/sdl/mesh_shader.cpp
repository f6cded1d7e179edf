/*
 * Draws meshes with one of three programs built from the same sources: unlit, lit and dissolving.
 * Begin sets the camera and lights for a pass and must come before Draw. Draw has Prepare select
 * the program for the material and fill in the values shared by the pass, then sets those of the
 * single mesh and issues the call. Uniform locations are looked up once at construction, one set
 * per program, because the same name can have a different location in each.
 */
#include "platform/sdl/mesh_shader.hpp"

#include <algorithm>
#include <string>

namespace engine::sdl {
namespace {

// The attribute locations 0, 1 and 2 must match those GpuMeshCache::Upload sets up. The
// object-space position goes to the fragment shader as well, so that the texture and the dissolve
// pattern stick to the mesh while it moves; the world position serves the lighting.
constexpr const char* kVertexShader = R"(#version 330 core
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vObject;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vObject = aPosition;
    gl_Position = uViewProjection * world;
}
)";

// Built three times: with nothing defined (unlit), with LIT, and with LIT and DISSOLVE.
constexpr const char* kFragmentShader = R"(
const int kMaxDirectional = 2;
const int kMaxPoint = 8;
uniform vec4 uColor;
uniform float uDissolveAmount;
uniform float uEdgeWidth;
uniform float uNoiseScale;
uniform vec3 uEdgeColor;
uniform bool uTextured;
uniform sampler2D uTexture;
uniform vec3 uBoundsMin;
uniform vec3 uBoundsSize;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform bool uOrthographic;
uniform int uDirectionalCount;
uniform vec3 uDirectionalDirection[kMaxDirectional];
uniform vec3 uDirectionalColor[kMaxDirectional];
uniform int uPointCount;
uniform vec3 uPointPosition[kMaxPoint];
uniform vec3 uPointColor[kMaxPoint];
uniform float uPointRange[kMaxPoint];
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vObject;
out vec4 outColor;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float ValueNoise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),
                   mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                   mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}

// Two octaves, stretched so that values spread over 0..1 about evenly.
float DissolvePattern(vec3 p) {
    float n = 0.65 * ValueNoise(p) + 0.35 * ValueNoise(p * 2.7 + 11.0);
    return clamp((n - 0.22) / 0.56, 0.0, 1.0);
}

vec3 Lighting(vec3 normal) {
    vec3 light = uAmbient;
    for (int i = 0; i < uDirectionalCount; ++i) {
        light += uDirectionalColor[i] * max(dot(normal, -uDirectionalDirection[i]), 0.0);
    }
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPosition[i] - vWorld;
        float distance = length(toLight);
        float fade = clamp(1.0 - (distance * distance) / (uPointRange[i] * uPointRange[i]), 0.0, 1.0);
        light += uPointColor[i] * fade * fade * max(dot(normal, toLight / max(distance, 1e-4)), 0.0);
    }
    return light;
}

void main() {
    vec4 color = vColor * uColor;
    if (uTextured) {
        vec2 uv = (vObject.xy - uBoundsMin.xy) / max(uBoundsSize.xy, vec2(1e-6));
        color *= texture(uTexture, uv);
    }
    float edge = 0.0;
#ifdef DISSOLVE
    {
        if (uDissolveAmount >= 1.0) discard;
        float extent = max(max(uBoundsSize.x, uBoundsSize.y), max(uBoundsSize.z, 1e-6));
        float n = DissolvePattern((vObject - uBoundsMin) / extent * uNoiseScale);
        float cut = uDissolveAmount * (1.0 + uEdgeWidth) - uEdgeWidth;
        if (n < cut) discard;
        edge = 1.0 - smoothstep(cut, cut + uEdgeWidth, n);
    }
#endif
#ifdef LIT
    {
        // Lit from the side the camera sees, whichever way the triangles wind.
        vec3 normal = normalize(vNormal);
        vec3 toCamera = uOrthographic ? -uCameraForward : uCameraPosition - vWorld;
        if (dot(normal, toCamera) < 0.0) normal = -normal;
        color.rgb *= Lighting(normal);
    }
#endif
    color.rgb = mix(color.rgb, uEdgeColor, edge);
    outColor = color;
}
)";

}  // namespace

std::optional<MeshShader> MeshShader::Create() {
    // GLSL wants the version line ahead of everything else but comments and blank space, so the
    // fragment source leaves it out and the defines go in between.
    const std::string header = "#version 330 core\n";
    auto unlit = ShaderProgram::Build("unlit mesh", kVertexShader, header + kFragmentShader);
    auto lit = ShaderProgram::Build("lit mesh", kVertexShader, header + "#define LIT\n" + kFragmentShader);
    auto dissolve = ShaderProgram::Build("dissolve mesh", kVertexShader, header + "#define LIT\n#define DISSOLVE\n" + kFragmentShader);
    // One failed build gives up all three, so a MeshShader that exists can draw every kind.
    if (!unlit || !lit || !dissolve) return std::nullopt;
    return MeshShader({std::move(*unlit), std::move(*lit), std::move(*dissolve)});
}

MeshShader::Uniforms::Uniforms(const ShaderProgram& program)
    : model(program.Uniform("uModel")),
      viewProjection(program.Uniform("uViewProjection")),
      normalMatrix(program.Uniform("uNormalMatrix")),
      color(program.Uniform("uColor")),
      dissolveAmount(program.Uniform("uDissolveAmount")),
      edgeWidth(program.Uniform("uEdgeWidth")),
      noiseScale(program.Uniform("uNoiseScale")),
      edgeColor(program.Uniform("uEdgeColor")),
      textured(program.Uniform("uTextured")),
      texture(program.Uniform("uTexture")),
      boundsMin(program.Uniform("uBoundsMin")),
      boundsSize(program.Uniform("uBoundsSize")),
      ambient(program.Uniform("uAmbient")),
      cameraPosition(program.Uniform("uCameraPosition")),
      cameraForward(program.Uniform("uCameraForward")),
      orthographic(program.Uniform("uOrthographic")),
      directionalCount(program.Uniform("uDirectionalCount")),
      pointCount(program.Uniform("uPointCount")) {
    // Each array element has a location of its own, asked for by a name such as
    // uDirectionalColor[1].
    for (std::size_t i = 0; i < LightSet::kMaxDirectional; ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        directionalDirection[i] = program.Uniform("uDirectionalDirection" + index);
        directionalColor[i] = program.Uniform("uDirectionalColor" + index);
    }
    for (std::size_t i = 0; i < LightSet::kMaxPoint; ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        pointPosition[i] = program.Uniform("uPointPosition" + index);
        pointColor[i] = program.Uniform("uPointColor" + index);
        pointRange[i] = program.Uniform("uPointRange" + index);
    }
}

// The locations are read from the member, since the parameter has been moved from by then. This
// needs variants_ to be declared before uniforms_.
MeshShader::MeshShader(std::array<ShaderProgram, kVariants> variants)
    : variants_(std::move(variants)),
      uniforms_{Uniforms(variants_[0]), Uniforms(variants_[1]), Uniforms(variants_[2])} {}

// Only the addresses are kept, so the camera and the lights must outlive the draws of the pass.
// The new pass number makes each program take the shared values afresh, and clearing current_
// forces a Use, as other code may have bound its own program since.
void MeshShader::Begin(const Camera& camera, const LightSet& lights) {
    camera_ = &camera;
    lights_ = &lights;
    ++pass_;
    current_ = nullptr;
}

const MeshShader::Uniforms& MeshShader::Prepare(ShaderKind kind) {
    // These indices follow the order in which Create lists the programs.
    const std::size_t variant = kind == ShaderKind::Dissolve ? 2 : kind == ShaderKind::Lit ? 1 : 0;
    ShaderProgram& program = variants_[variant];
    const Uniforms& u = uniforms_[variant];
    if (&program != current_) {
        program.Use();
        current_ = &program;
    }
    // Uniform values stay with their program when another is bound. Drawing lit, dissolve and lit
    // again in one pass therefore switches programs three times but sends the shared values only
    // once to each.
    if (preparedPass_[variant] == pass_) return u;
    preparedPass_[variant] = pass_;
    using S = ShaderProgram;
    S::Set(u.viewProjection, camera_->ProjectionMatrix() * camera_->ViewMatrix());
    S::Set(u.cameraPosition, camera_->transform().position());
    S::Set(u.cameraForward, camera_->transform().forward());
    S::Set(u.orthographic, camera_->orthographic ? 1 : 0);
    // The sampler reads texture unit 0, the one Draw binds to.
    S::Set(u.texture, 0);
    S::Set(u.ambient, lights_->ambient);
    // The light set holds no more lights than the shader has room for.
    S::Set(u.directionalCount, static_cast<int>(lights_->directional.size()));
    for (std::size_t i = 0; i < lights_->directional.size(); ++i) {
        S::Set(u.directionalDirection[i], lights_->directional[i].direction);
        S::Set(u.directionalColor[i], lights_->directional[i].color);
    }
    S::Set(u.pointCount, static_cast<int>(lights_->points.size()));
    for (std::size_t i = 0; i < lights_->points.size(); ++i) {
        S::Set(u.pointPosition[i], lights_->points[i].position);
        S::Set(u.pointColor[i], lights_->points[i].color);
        // The shader divides by the range squared, so the range must not reach zero. A lamp's
        // light fades as (1 - d²/r²)², which at half the range leaves 0.75² = 0.5625 and at the
        // full range nothing.
        S::Set(u.pointRange[i], std::max(lights_->points[i].range, 1e-3f));
    }
    return u;
}

void MeshShader::Draw(const GpuMesh& mesh, const Mat4& model, const Material* material, GLuint texture) {
    // A mesh without a material is drawn lit and white.
    const ShaderKind kind = material ? material->shader : ShaderKind::Lit;
    const Color color = material ? material->color : Color::White();
    const Uniforms& u = Prepare(kind);
    using S = ShaderProgram;
    S::Set(u.model, model);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling: a
    // stretch of 2 along x multiplies the normal's x by 0.5. The fragment shader restores unit
    // length.
    S::Set(u.normalMatrix, glm::transpose(glm::inverse(glm::mat3(model))));
    S::Set(u.color, Vec4(color.r, color.g, color.b, color.a));
    // The material cannot be null here, because a null one was given the lit kind above.
    if (kind == ShaderKind::Dissolve) {
        // The shader discards points whose pattern value lies below amount * (1 + edge) - edge.
        // With an edge of 0.08, an amount of 0 puts the cut at -0.08, so nothing is lost and no
        // edge glows. An amount of 0.5 puts it at 0.46, with the coloured edge fading out up to
        // 0.54.
        S::Set(u.dissolveAmount, std::clamp(material->GetFloat("_DissolveAmount", 0), 0.0f, 1.0f));
        // GLSL leaves smoothstep undefined when its two limits are equal, so the edge keeps a
        // small width.
        S::Set(u.edgeWidth, std::max(material->GetFloat("_EdgeWidth", 0.08f), 1e-3f));
        // The pattern is measured against the mesh's longest side, so a scale of 8 puts eight
        // cells of the coarser noise along it whatever the mesh's size.
        S::Set(u.noiseScale, std::max(material->GetFloat("_NoiseScale", 8.0f), 1e-3f));
        S::Set(u.edgeColor, Vec3(1.0f, 0.72f, 0.3f));
    }
    // Sent for every draw, since the program would otherwise keep the answer from the mesh before.
    S::Set(u.textured, texture != 0 ? 1 : 0);
    if (texture != 0) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    // The bounds stretch the texture once across the mesh's x-y extent, as the vertices carry no
    // texture coordinates.
    S::Set(u.boundsMin, mesh.boundsMin);
    S::Set(u.boundsSize, mesh.boundsSize);
    glBindVertexArray(mesh.vertexArray.id());
    // The null pointer means offset 0 in the index buffer recorded by the vertex array; the index
    // type matches the 32-bit indices uploaded.
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    // Unbinding keeps a later element buffer binding from changing this mesh's vertex array.
    glBindVertexArray(0);
}

}  // namespace engine::sdl
