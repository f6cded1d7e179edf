#pragma once
// The command-line tools for the saved game, run instead of the game on the
// data folder of --data-dir (or the default one): listing and restoring
// backups, exporting and importing the saved game.

#include "options.hpp"

namespace app {

// True when the options ask for one of these commands.
bool WantsStoreCommand(const Options& options);
// Runs it; the exit code of the program (0 done, 1 refused or failed).
int RunStoreCommand(const Options& options);

}  // namespace app
