#pragma once
// How the window draws, from the command line and the machine's settings
// file ("settings.json" in the data folder, a JSON object): the 3-D view's
// antialiasing as "antialiasing": samples per pixel (0 off, 2, 4, 8, 16).

#include <filesystem>

#include "options.hpp"

namespace app {

constexpr int kDefaultAntialiasing = 4;

// --msaa first, then the settings file, else the default; a bad value in the
// file is logged and the default is used.
int AntialiasingSamples(const Options& options, const std::filesystem::path& dataFolder);

}  // namespace app
