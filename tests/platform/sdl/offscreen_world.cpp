#include "offscreen_world.hpp"

#include "platform/log.hpp"
#include "platform/standard_systems.hpp"

namespace render_testing {

OffscreenWorld::OffscreenWorld(int width, int height, int antialiasing, bool drawOnChange)
    : clock_(std::make_shared<engine::ManualClock>()), engine_(std::make_unique<engine::Engine>()) {
    engine::Log::SetQuiet(true);
    listener_ = engine::Log::AddListener([this](engine::LogLevel, std::string_view text) { logs_.emplace_back(text); });
    engine_->SetClock(clock_);
    engine_->application().SetPersistentDataPath(dir_.path());
    engine::InstallStandardSystems(*engine_);
    engine::sdl::BackendOptions options;
    options.offscreen = true;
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
    engine::Log::RemoveListener(listener_);
}

void OffscreenWorld::Step() {
    clock_->Advance(frameTime);
    engine_->Step(frameTime);
}

void OffscreenWorld::RunFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
}

engine::sdl::RgbaImage OffscreenWorld::Render() {
    engine_->SetRenderer(&backend_->renderer());
    Step();
    engine_->SetRenderer(nullptr);
    return backend_->Capture();
}

bool OffscreenWorld::LogContains(const std::string& text) const {
    for (const std::string& line : logs_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

std::string OffscreenWorld::LogText() const {
    std::string text;
    for (const std::string& line : logs_) text += line + "\n";
    return text;
}

std::filesystem::path ArtifactPath(const std::string& fileName) {
    const std::filesystem::path folder = BRUSHWORK_ARTIFACTS_DIR;
    std::filesystem::create_directories(folder);
    return folder / fileName;
}

}  // namespace render_testing
