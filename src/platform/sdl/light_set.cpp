/*
 * Gathers the scene's lights into capped lists with the intensity multiplied into each colour, so
 * that the shader needs no separate factor. Lights that are not directional count as point lamps.
 */
#include "platform/sdl/light_set.hpp"

namespace engine::sdl {

LightSet LightSet::From(const std::vector<Light*>& lights, const Lighting* settings) {
    LightSet set;
    // Without settings the default ambient colour stays in place.
    if (settings) set.ambient = Vec3(settings->ambientColor.r, settings->ambientColor.g, settings->ambientColor.b);
    for (const Light* light : lights) {
        const Vec3 color = Vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
        if (light->type == LightType::Directional) {
            if (set.directional.size() < kMaxDirectional) {
                set.directional.push_back({glm::normalize(light->transform().forward()), color});
            }
        } else if (set.points.size() < kMaxPoint) {
            set.points.push_back({light->transform().position(), color, light->range});
        }
    }
    return set;
}

}  // namespace engine::sdl
