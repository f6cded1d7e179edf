#pragma once
// A half-line in world space: where picking starts and which way it goes.

#include "platform/math.hpp"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length, or zero when made from a zero vector

    Ray() = default;
    Ray(const Vec3& from, const Vec3& towards);

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
