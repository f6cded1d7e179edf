#pragma once
// What every run does before its loop: the data folder, the log file, the
// store, the engine's frame systems (UI, 3-D, tweens, animation), and the
// game's scenes.

#include "options.hpp"
#include "platform/engine.hpp"

namespace app {

// Returns false (after printing why) when the data folder cannot be used.
bool PrepareRun(engine::Engine& engine, const Options& options);
void StartFirstScene(engine::Engine& engine, const Options& options);
// Quit notifications, store flush, log close.
void FinishRun(engine::Engine& engine);

}  // namespace app
