#pragma once
// The lights of a frame in the form the mesh shader takes: the ambient colour,
// up to two directional lights and up to eight point lamps.

#include <vector>

#include "platform/math.hpp"
#include "platform/scene3d/light.hpp"

namespace engine::sdl {

struct LightSet {
    static constexpr std::size_t kMaxDirectional = 2;
    static constexpr std::size_t kMaxPoint = 8;

    struct Directional {
        Vec3 direction{0, 0, 1};  // where the light shines to
        Vec3 color{1};
    };
    struct Point {
        Vec3 position{0};
        Vec3 color{1};
        float range = 10;
    };

    Vec3 ambient{0.35f};
    std::vector<Directional> directional;
    std::vector<Point> points;

    // Lights beyond the shader's limits are left out, in scene order.
    static LightSet From(const std::vector<Light*>& lights, const Lighting* settings);
};

}  // namespace engine::sdl
