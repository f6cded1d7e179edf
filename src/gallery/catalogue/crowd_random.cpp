/*
 * Draws all indices from one shared generator, so each draw moves the sequence on for every later
 * caller.
 */
#include "gallery/catalogue/crowd_random.hpp"

#include <random>

namespace gallery {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{kCrowdRandomSeed};
    return generator;
}

}  // namespace

std::int32_t CrowdRandomIndex(std::int32_t count) {
    // Returns before drawing, so an empty range leaves the sequence where it was.
    if (count < 1) return 0;
    return std::uniform_int_distribution<std::int32_t>(0, count - 1)(Generator());
}

void SeedCrowdRandom(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace gallery
