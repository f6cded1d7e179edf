#pragma once
// Adds every frame system of the engine to a new engine, in frame order:
// the UI (pointer events before Update, layouts and canvases), tweens,
// animation, particles and lighting. The program and the test harness call
// it once per engine.

#include "platform/engine.hpp"

namespace engine {

void InstallStandardSystems(Engine& engine);

}  // namespace engine
