#pragma once
// Runs of the game with a window: the interactive one, and the screenshot
// run that draws one frame offscreen into a PNG.

#include "options.hpp"

namespace app {

// The game in a window at the target frame rate until it is closed (or --quit-after).
int RunWindowed(const Options& options);
// Runs --after seconds of game time at the fixed frame time, draws one frame
// offscreen, writes it to --screenshot, and quits as a normal quit does.
int RunScreenshot(const Options& options);

}  // namespace app
