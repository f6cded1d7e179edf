#pragma once
// An engine drawing through the real window backend with no display: SDL's
// offscreen driver over EGL, a manual clock, the standard frame systems, and
// the log kept for the test. Frames step with a fixed frame time; Render()
// steps one more frame with drawing on and returns what was drawn.

#include <memory>
#include <string>
#include <vector>

#include "harness/log_capture.hpp"
#include "harness/temp_dir.hpp"
#include "platform/clock.hpp"
#include "platform/engine.hpp"
#include "platform/sdl/window_backend.hpp"

namespace render_testing {

class OffscreenWorld {
public:
    // antialiasing and drawOnChange as the backend's options of the same names; onScreen: a
    // visible window on the display DISPLAY names instead of the offscreen driver.
    explicit OffscreenWorld(int width = 540, int height = 960, int antialiasing = 4, bool drawOnChange = false,
                            bool onScreen = false);
    OffscreenWorld(const OffscreenWorld&) = delete;
    OffscreenWorld& operator=(const OffscreenWorld&) = delete;
    ~OffscreenWorld();

    // False when no offscreen GL context could be made (the reason is in the log).
    bool ready() const { return backend_ != nullptr; }
    engine::Engine& engine() { return *engine_; }
    engine::sdl::WindowBackend& backend() { return *backend_; }
    const std::filesystem::path& dataDir() const { return dir_.path(); }

    float frameTime = 1.0f / 60.0f;
    void RunFrames(int n);
    engine::sdl::RgbaImage Render();

    bool LogContains(const std::string& text) const { return log_.Contains(text); }
    std::string LogText() const { return log_.Text(); }

private:
    void Step();

    testing_support::LogCapture log_;
    testing_support::TempDir dir_;
    std::shared_ptr<engine::ManualClock> clock_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::sdl::WindowBackend> backend_;
};

// Where tests keep the pictures they drew, for people to look at.
std::filesystem::path ArtifactPath(const std::string& fileName);

}  // namespace render_testing
