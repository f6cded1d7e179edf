#pragma once
// Ray casts against the box colliders of the live scenes: only enabled
// colliders on active objects count. A ray that starts inside a box does not
// hit that box.

#include <limits>
#include <vector>

#include "platform/scene3d/box_collider.hpp"

namespace engine {

struct RaycastHit {
    BoxCollider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vec3 point{0};
    float distance = 0;
};

class Physics {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance; false (hit untouched) when there is none.
    static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);
    static bool Raycast(const Ray& ray, RaycastHit& hit) { return Raycast(ray, kUnbounded, hit); }
    // Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnbounded);
};

}  // namespace engine
