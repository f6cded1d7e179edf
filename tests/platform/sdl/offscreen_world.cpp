/*
 * Builds an engine on a manual clock and starts a window backend over it, then leaves the engine
 * without a renderer so that plain frames update but draw nothing. Render() attaches the backend's
 * renderer for a single step and captures the result. If the backend doesn't start, ready() is
 * false and Render() must not be called.
 */
#include "offscreen_world.hpp"

#include "platform/systems/standard_systems.hpp"

namespace render_testing {

OffscreenWorld::OffscreenWorld(int width, int height, int antialiasing, bool drawOnChange, bool onScreen)
    : clock_(std::make_shared<engine::ManualClock>()), engine_(std::make_unique<engine::Engine>()) {
    engine_->SetClock(clock_);
    engine_->application().SetPersistentDataPath(dir_.path());
    engine::InstallStandardSystems(*engine_);
    engine::sdl::BackendOptions options;
    options.offscreen = !onScreen;
    options.sound = false;
    options.window.width = width;
    options.window.height = height;
    options.antialiasing = antialiasing;
    options.drawOnChange = drawOnChange;
    backend_ = engine::sdl::WindowBackend::Start(*engine_, options);
    if (backend_) engine_->SetRenderer(nullptr);
}

OffscreenWorld::~OffscreenWorld() {
    // The backend lets go of the engine before the engine goes.
    backend_.reset();
    engine_.reset();
}

void OffscreenWorld::Step() {
    clock_->Advance(frameTime);
    engine_->Step(frameTime);
}

void OffscreenWorld::RunFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
}

// Detaching again before the capture keeps later RunFrames() calls from drawing; the picture shows
// the world one frameTime after the last step.
engine::sdl::RgbaImage OffscreenWorld::Render() {
    engine_->SetRenderer(&backend_->renderer());
    Step();
    engine_->SetRenderer(nullptr);
    return backend_->Capture();
}

std::filesystem::path ArtifactPath(const std::string& fileName) {
    const std::filesystem::path folder = BRUSHWORK_ARTIFACTS_DIR;
    std::filesystem::create_directories(folder);
    return folder / fileName;
}

}  // namespace render_testing
