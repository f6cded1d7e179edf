#pragma once
// A box that rays can hit, in its object's local space (so it turns and
// scales with the object). It is never drawn.

#include <optional>

#include "platform/component.hpp"
#include "platform/scene3d/ray.hpp"

namespace engine {

class BoxCollider : public Behaviour<BoxCollider> {
public:
    Vec3 center{0};
    Vec3 size{1};

    // Distance along the ray to where it enters the box; nothing when it misses,
    // when it starts inside the box, or when the object's scale is degenerate.
    std::optional<float> Intersect(const Ray& ray) const;
};

}  // namespace engine
