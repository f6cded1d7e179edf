/*
 * Computes a world box by transforming the eight corners of a local box and keeping their
 * extremes.
 */
#include "platform/scene3d/bounds.hpp"

namespace engine {

Bounds Bounds::Transformed(const Mat4& localToWorld, const Vec3& localMin, const Vec3& localMax) {
    Bounds out;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit picks one axis: corner 5 (binary 101) takes max x, min y, max z.
        const Vec3 local((corner & 1) ? localMax.x : localMin.x, (corner & 2) ? localMax.y : localMin.y,
                         (corner & 4) ? localMax.z : localMin.z);
        const Vec3 world(localToWorld * Vec4(local, 1));
        // Corner 0 seeds both ends, as the default zeros would stretch the box to the world
        // origin.
        out.min = corner == 0 ? world : glm::min(out.min, world);
        out.max = corner == 0 ? world : glm::max(out.max, world);
    }
    return out;
}

}  // namespace engine
