#pragma once
// Registers the game's scenes with the engine: "Loader" first, then "Main"
// (or "Main_zodo" in the demonstration edition), loaded by the loader.

#include "platform/engine.hpp"

namespace scenes {

void RegisterGameScenes(engine::Engine& engine);

}  // namespace scenes
