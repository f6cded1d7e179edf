/*
 * Turns a shape's settings and random draws into a start position and a flight direction.
 * SampleShape picks one of three samplers, and each takes its numbers from the caller's
 * ParticleRandom in a fixed order, so the order of the draws is part of what a seed reproduces.
 */
#include "platform/scene3d/particle_shape.hpp"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// An even z followed by an even turn covers the sphere evenly, because slices of equal height have
// equal area.
Vec3 RandomUnitVector(ParticleRandom& random) {
    const float z = random.Range(-1, 1);
    const float turn = random.Range(0, kTwoPi);
    const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    return {ring * std::cos(turn), ring * std::sin(turn), z};
}

// With angle 25 and radius 1, a draw of 0.25 gives radial 0.5: the particle starts halfway out and
// tilts 12.5 degrees. A zero radius has no rim to follow, so the tilt takes a draw of its own.
ParticleSpawn Cone(const ParticleShapeModule& shape, ParticleRandom& random) {
    const float turn = random.Range(0, kTwoPi);
    const float radial = std::sqrt(random.Next01());  // uniform over the disc
    const float radius = std::abs(shape.radius);
    // Particles from the rim spread the full angle, those from the centre go straight.
    const float tilt = glm::radians(shape.angle) * (radius > 0 ? radial : random.Next01());
    const Vec2 around(std::cos(turn), std::sin(turn));
    return {Vec3(around * (radial * radius), 0),
            Vec3(around * std::sin(tilt), std::cos(tilt))};
}

ParticleSpawn Sphere(const ParticleShapeModule& shape, ParticleRandom& random) {
    const Vec3 outwards = RandomUnitVector(random);
    const float radial = std::cbrt(random.Next01());  // uniform over the ball
    return {outwards * (radial * std::abs(shape.radius)), outwards};
}

ParticleSpawn Circle(const ParticleShapeModule& shape, ParticleRandom& random) {
    const float turn = random.Range(0, kTwoPi);
    const float radial = std::sqrt(random.Next01());
    const Vec3 outwards(std::cos(turn), std::sin(turn), 0);
    return {outwards * (radial * std::abs(shape.radius)), outwards};
}

}  // namespace

ParticleSpawn SampleShape(const ParticleShapeModule& shape, ParticleRandom& random) {
    // A disabled shape uses up no random numbers.
    if (!shape.enabled) return {};
    switch (shape.type) {
        case ParticleShapeType::Cone: return Cone(shape, random);
        case ParticleShapeType::Sphere: return Sphere(shape, random);
        case ParticleShapeType::Circle: return Circle(shape, random);
    }
    return {};
}

}  // namespace engine
