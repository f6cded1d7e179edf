#pragma once
// The seeded random source of one particle system: the same seed gives the
// same effect on every machine, so tests and replays are stable.

#include <cstdint>

#include "platform/scene3d/particle_modules.hpp"

namespace engine {

class ParticleRandom {
public:
    explicit ParticleRandom(std::uint32_t seed = 1) { Seed(seed); }
    void Seed(std::uint32_t seed);

    // Uniform in [0, 1).
    float Next01();
    float Range(float low, float high) { return low + (high - low) * Next01(); }
    float Range(const FloatRange& range) { return Range(range.min, range.max); }

private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
