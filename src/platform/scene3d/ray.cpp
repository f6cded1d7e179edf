/*
 * Scales a ray's direction to unit length, keeping a zero vector as zero instead of dividing by
 * its length.
 */
#include "platform/scene3d/ray.hpp"

namespace engine {

Ray::Ray(const Vec3& from, const Vec3& towards) : origin(from) {
    const float length = glm::length(towards);
    direction = length > 0 ? towards / length : Vec3(0);
}

}  // namespace engine
