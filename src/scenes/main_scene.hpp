#pragma once
#include "platform/scene.hpp"

namespace scenes {
// The painting screen, built in stages so the loader shows real progress.
engine::SceneDefinition MainSceneDefinition();
}  // namespace scenes
