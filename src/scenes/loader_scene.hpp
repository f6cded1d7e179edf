#pragma once
#include "platform/scene.hpp"

namespace scenes {
// The title, the painter's palette and the progress bar shown while the main scene loads.
void BuildLoaderScene(engine::Scene& scene);
}  // namespace scenes
