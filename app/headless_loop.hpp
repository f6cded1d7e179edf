#pragma once
#include "options.hpp"

namespace app {
// Runs the game with no window: fixed frame time, as fast as the CPU allows.
int RunHeadless(const Options& options);
}
