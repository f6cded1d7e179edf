#pragma once
// An axis-aligned box in world space (what a mesh renderer covers).

#include "platform/math.hpp"

namespace engine {

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return size() * 0.5f; }
    bool Contains(const Vec3& p) const {
        return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }

    // The box around a local box after a transform (all eight corners, so rotations widen it).
    static Bounds Transformed(const Mat4& localToWorld, const Vec3& localMin, const Vec3& localMax);
};

}  // namespace engine
