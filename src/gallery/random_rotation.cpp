/*
 * Draws random orientations as unit quaternions from one generator, seeded on the first call and
 * shared by later ones.
 */
#include "gallery/random_rotation.hpp"

#include <cmath>
#include <numbers>
#include <random>

namespace gallery {

engine::Quat RandomRotation() {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Shoemake's method: three uniform numbers give a uniform unit quaternion.
    const float u1 = unit(generator), u2 = unit(generator), u3 = unit(generator);
    // The squares of a and b add up to 1, so the quaternion already has unit length and normalize
    // only removes rounding error.
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    const float turn = 2.0f * std::numbers::pi_v<float>;
    return glm::normalize(engine::Quat(b * std::cos(turn * u3), a * std::sin(turn * u2), a * std::cos(turn * u2),
                                       b * std::sin(turn * u3)));
}

}  // namespace gallery
