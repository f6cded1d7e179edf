#include "platform/scene3d/particle_random.hpp"

namespace engine {

void ParticleRandom::Seed(std::uint32_t seed) { state_ = 0x9E3779B97F4A7C15ull ^ seed; }

float ParticleRandom::Next01() {
    // splitmix64: small, fast and well mixed even for neighbouring seeds.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

}  // namespace engine
