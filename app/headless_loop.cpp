/*
 * Sets up the game, steps it by a constant frame time until something asks it to stop, then saves
 * and closes it.
 */
#include "headless_loop.hpp"

#include "game_setup.hpp"
#include "quit_signals.hpp"

namespace app {

int RunHeadless(const Options& options) {
    engine::Engine engine;
    if (!PrepareRun(engine, options)) return 1;
    StartFirstScene(engine, options);
    WatchQuitSignals();
    const float frameTime = static_cast<float>(options.frameTime);
    while (!engine.quitRequested() && !QuitSignalReceived()) {
        engine.Step(frameTime);
        // Tested after the step, so a limit of 0 still runs one frame.
        if (options.quitAfter && engine.time().unscaledTime >= *options.quitAfter) break;
    }
    FinishRun(engine);
    return 0;
}

}  // namespace app
