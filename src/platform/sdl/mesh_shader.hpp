#pragma once
// The programs meshes are drawn with, one per material shader kind:
//   Lit               vertex colour x base colour, ambient + directional + point lights
//   Unlit             vertex colour x base colour
//   Dissolve          Lit, with "_DissolveAmount" eating the surface away along a
//                     noise pattern (0 whole, 1 gone) and a glowing soft edge;
//                     "_EdgeWidth" and "_NoiseScale" tune it
//   UnlitTransparent  Unlit, blended
// A material's texture is mapped flat over the mesh's x-y extent.
// Surfaces are lit on the side the camera sees (flat art is often seen from
// behind, and meshes may wind their triangles either way).

#include <array>
#include <optional>

#include "platform/scene3d/camera.hpp"
#include "platform/scene3d/material.hpp"
#include "platform/sdl/gpu_mesh_cache.hpp"
#include "platform/sdl/light_set.hpp"
#include "platform/sdl/shader_program.hpp"

namespace engine::sdl {

class MeshShader {
public:
    static std::optional<MeshShader> Create();

    // Starts drawing for a camera; both must outlive the draws that follow.
    void Begin(const Camera& camera, const LightSet& lights);
    // A null material draws plain lit white; texture 0: none.
    void Draw(const GpuMesh& mesh, const Mat4& model, const Material* material, GLuint texture);

private:
    static constexpr std::size_t kVariants = 3;  // unlit, lit, dissolve

    // Where a variant's uniforms are, looked up once.
    struct Uniforms {
        explicit Uniforms(const ShaderProgram& program);
        GLint model, viewProjection, normalMatrix, color, dissolveAmount, edgeWidth, noiseScale, edgeColor, textured,
            texture, boundsMin, boundsSize, ambient, cameraPosition, cameraForward, orthographic, directionalCount,
            pointCount;
        std::array<GLint, LightSet::kMaxDirectional> directionalDirection, directionalColor;
        std::array<GLint, LightSet::kMaxPoint> pointPosition, pointColor, pointRange;
    };

    explicit MeshShader(std::array<ShaderProgram, kVariants> variants);
    // The kind's uniforms, its program in use with the camera and lights of this pass set.
    const Uniforms& Prepare(ShaderKind kind);

    std::array<ShaderProgram, kVariants> variants_;
    std::array<Uniforms, kVariants> uniforms_;
    std::array<long, kVariants> preparedPass_{};
    long pass_ = 0;
    const Camera* camera_ = nullptr;
    const LightSet* lights_ = nullptr;
    const ShaderProgram* current_ = nullptr;
};

}  // namespace engine::sdl
