#pragma once
// Adds the frame systems of the 3-D components (particles, lighting) to an
// engine; the program and the test harness call it once per engine.

#include "platform/engine.hpp"

namespace engine {

void InstallScene3D(Engine& engine);

}  // namespace engine
