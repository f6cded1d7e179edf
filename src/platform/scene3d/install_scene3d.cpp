/*
 * Adds the particle and lighting systems to an engine, each only if it is absent, so a repeated
 * call adds no duplicates.
 */
#include "platform/scene3d/install_scene3d.hpp"

#include "platform/scene3d/light.hpp"
#include "platform/scene3d/particle_system_runner.hpp"

namespace engine {

void InstallScene3D(Engine& engine) {
    if (!engine.GetSystem<ParticleSystemRunner>()) engine.AddSystem(std::make_unique<ParticleSystemRunner>());
    if (!engine.GetSystem<Lighting>()) engine.AddSystem(std::make_unique<Lighting>());
}

}  // namespace engine
