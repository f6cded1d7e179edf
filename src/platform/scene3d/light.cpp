/*
 * Looks up lights and lighting settings in the current engine; the list is rebuilt on each call
 * and owns nothing.
 */
#include "platform/scene3d/light.hpp"

namespace engine {

std::vector<Light*> Light::All() {
    std::vector<Light*> lights;
    for (Light* light : Engine::Current().FindObjectsOfType<Light>()) {
        if (light->isActiveAndEnabled()) lights.push_back(light);
    }
    return lights;
}

Lighting* Lighting::Current() { return Engine::Current().GetSystem<Lighting>(); }

}  // namespace engine
