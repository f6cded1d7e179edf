#include "headless_loop.hpp"

#include "game_setup.hpp"

namespace app {

int RunHeadless(const Options& options) {
    engine::Engine engine;
    if (!PrepareRun(engine, options)) return 1;
    StartFirstScene(engine, options);
    const float frameTime = static_cast<float>(options.frameTime);
    while (!engine.quitRequested()) {
        engine.Step(frameTime);
        if (options.quitAfter && engine.time().unscaledTime >= *options.quitAfter) break;
    }
    FinishRun(engine);
    return 0;
}

}  // namespace app
