#pragma once
// The chances of the visitor crowd (which visitor comes in, which pose it
// strikes) from one seeded source, so a run can be replayed.

#include <cstdint>

namespace gallery {

// The seed a fresh process starts from.
constexpr std::uint32_t kCrowdRandomSeed = 20261224;

// Uniform in 0..count-1 (0 when count is below 1).
std::int32_t CrowdRandomIndex(std::int32_t count);
void SeedCrowdRandom(std::uint32_t seed);

}  // namespace gallery
