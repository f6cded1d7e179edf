/*
 * Finds the opposite corners of the box around a mesh by scanning all vertices on each call; an
 * empty mesh gives zero for both.
 */
#include "platform/mesh.hpp"

#include <limits>

namespace engine {

Vec3 Mesh::BoundsMin() const {
    if (vertices.empty()) return Vec3(0);
    Vec3 m(std::numeric_limits<float>::max());
    for (const auto& v : vertices) m = glm::min(m, v.position);
    return m;
}

Vec3 Mesh::BoundsMax() const {
    if (vertices.empty()) return Vec3(0);
    // lowest() is the most negative float; min() would be a tiny positive one.
    Vec3 m(std::numeric_limits<float>::lowest());
    for (const auto& v : vertices) m = glm::max(m, v.position);
    return m;
}

}  // namespace engine
