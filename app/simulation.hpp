#pragma once
// The play simulator: the real game, headless, at a coarse fixed frame time,
// played by a bot that only clicks what a player can click. Prints a summary
// and, with a report folder, writes the run's CSV and summary there.

#include "options.hpp"

namespace app::simulation {

constexpr double kFrameSeconds = 1;

int RunSimulation(const Options& options);

}  // namespace app::simulation
