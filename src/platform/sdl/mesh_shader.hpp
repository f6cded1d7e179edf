#pragma once
// The one program every mesh is drawn with. Per material shader kind:
//   Lit               vertex colour x base colour, ambient + directional + point lights
//   Unlit             vertex colour x base colour
//   Dissolve          Lit, with "_DissolveAmount" eating the surface away along a
//                     noise pattern (0 whole, 1 gone) and a glowing soft edge;
//                     "_EdgeWidth" and "_NoiseScale" tune it
//   UnlitTransparent  Unlit, blended
// A material's texture is mapped flat over the mesh's x-y extent.
// Surfaces are lit on the side the camera sees (flat art is often seen from
// behind, and meshes may wind their triangles either way).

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

    void Begin(const Camera& camera, const LightSet& lights);
    // A null material draws plain lit white; texture 0: none.
    void Draw(const GpuMesh& mesh, const Mat4& model, const Material* material, GLuint texture);

private:
    explicit MeshShader(ShaderProgram program) : program_(std::move(program)) {}
    ShaderProgram program_;
};

}  // namespace engine::sdl
