#pragma once
// Particles as soft round sprites: facing the camera in 3-D, flat on the
// screen for effects on UI objects (whose world space is screen pixels).

#include "platform/scene3d/particle_system.hpp"
#include "platform/sdl/billboard_batch.hpp"
#include "platform/sdl/texture_atlas.hpp"
#include "platform/sdl/ui_batch.hpp"

namespace engine::sdl {

// The soft round dot every particle shows, packed into the atlas on first use.
const AtlasSlot& ParticleDot(TextureAtlas& atlas);

// cameraRight and cameraUp: the camera's axes in world space.
void AddParticles(BillboardBatch& batch, const ParticleSystem& system, const AtlasSlot& dot, const Vec3& cameraRight,
                  const Vec3& cameraUp);
void AddScreenParticles(UiBatch& batch, const ParticleSystem& system, const AtlasSlot& dot);

}  // namespace engine::sdl
