#pragma once
// Everything a frame draws in 3-D, gathered in one walk over the live scenes:
// cameras (lowest depth first), lights, mesh renderers, particle systems
// (those on UI objects apart: they are drawn with the UI) and 3-D labels.
// Only enabled components on active objects count.

#include <vector>

#include "platform/engine.hpp"
#include "platform/scene3d/camera.hpp"
#include "platform/scene3d/light.hpp"
#include "platform/scene3d/mesh_renderer.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "platform/scene3d/text_mesh.hpp"

namespace engine::sdl {

struct SceneContents {
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> meshes;
    std::vector<ParticleSystem*> particles;
    std::vector<ParticleSystem*> uiParticles;
    std::vector<TextMesh3D*> labels;

    static SceneContents Gather(const Engine& engine);
};

}  // namespace engine::sdl
