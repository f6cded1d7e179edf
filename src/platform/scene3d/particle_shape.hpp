#pragma once
// Where a new particle starts and which way it flies, in the system's local space.

#include "platform/scene3d/particle_modules.hpp"
#include "platform/scene3d/particle_random.hpp"

namespace engine {

struct ParticleSpawn {
    Vec3 position{0};
    Vec3 direction{0, 0, 1};  // unit length
};

ParticleSpawn SampleShape(const ParticleShapeModule& shape, ParticleRandom& random);

}  // namespace engine
