#include "platform/scene3d/view_volume.hpp"

#include <array>

namespace engine {

bool InViewVolume(const Mat4& viewProjection, const Bounds& box) {
    std::array<Vec4, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                          (i & 4) ? box.max.z : box.min.z};
        corners[static_cast<std::size_t>(i)] = viewProjection * Vec4(corner, 1);
    }
    // Plane k of the clip volume: -w <= x, x <= w, -w <= y, y <= w, -w <= z, z <= w.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            bool allOutside = true;
            for (const Vec4& c : corners) {
                if (side * c[axis] <= c.w) {
                    allOutside = false;
                    break;
                }
            }
            if (allOutside) return false;
        }
    }
    return true;
}

}  // namespace engine
