#pragma once
// Adds the UI's frame systems to an engine, in the order a frame needs them:
// canvases fitted to the screen, then changed layouts rebuilt, then the
// pointer routed (all before Update). Installing twice adds nothing.

namespace engine {

class Engine;

void InstallUi(Engine& engine);

}  // namespace engine
