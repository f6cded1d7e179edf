/*
 * Finds where a ray enters a box by moving the ray into the box's local space and clipping it
 * against one pair of faces per axis. The ray is inside the box only while it is between all three
 * pairs.
 */
#include "platform/scene3d/box_collider.hpp"

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kParallel = 1e-12f;
constexpr float kDegenerateDeterminant = 1e-12f;

}  // namespace

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    if (glm::length(ray.direction) == 0) return std::nullopt;
    const Mat4 localToWorld = transform().LocalToWorld();
    if (std::abs(glm::determinant(localToWorld)) < kDegenerateDeterminant) return std::nullopt;
    // The ray in local space keeps its parameter: a local point at t is the world point at distance t.
    const Mat4 worldToLocal = glm::inverse(localToWorld);
    const Vec3 origin(worldToLocal * Vec4(ray.origin, 1));
    // With w = 0 the direction ignores the object's translation.
    const Vec3 direction(worldToLocal * Vec4(ray.direction, 0));
    // A negative size gives the same box as a positive one.
    const Vec3 half = glm::abs(size) * 0.5f;
    const Vec3 low = center - half;
    const Vec3 high = center + half;

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, so it misses or the axis sets no
        // limit; dividing would be meaningless.
        if (std::abs(direction[axis]) < kParallel) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
            continue;
        }
        float t0 = (low[axis] - origin[axis]) / direction[axis];
        float t1 = (high[axis] - origin[axis]) / direction[axis];
        // A ray running toward the negative side meets the high face first.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    // From z = -5 along +z, a unit box at the origin gives enter 4.5 and leave 5.5.
    if (enter < 0) return std::nullopt;
    return enter;
}

}  // namespace engine
