#pragma once
// Everything the engine needs from a window, put together: SDL, the GL
// window, the fonts (installed as the text metrics every label measures
// with), the renderer, sound through the mixer, and the events that become
// input and application notifications. Dropping the backend restores the
// headless defaults (estimated text metrics, silent audio).
//
// This header shows no SDL or GL type, so the program compiles without them.

#include <memory>

#include "platform/engine.hpp"
#include "platform/sdl/frame_stats.hpp"
#include "platform/sdl/rgba_image.hpp"
#include "platform/sdl/window_settings.hpp"
#include "platform/window_placement.hpp"

namespace engine::sdl {

struct BackendOptions {
    WindowSettings window;
    // Where the last run left the window; brought onto a display that is there now.
    std::optional<WindowPlacement> placement;
    // Draw with no display at all (SDL's offscreen driver over EGL): screenshots, tests.
    bool offscreen = false;
    bool sound = true;
    // Samples per pixel of the 3-D view (0 or 1: none); the UI smooths its own edges.
    int antialiasing = 4;
    // Draw a frame only when something visible changed (the interactive window).
    bool drawOnChange = false;
};

class WindowBackend {
public:
    // Null (logged) when no window or no renderer can be made.
    static std::unique_ptr<WindowBackend> Start(Engine& engine, const BackendOptions& options);
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;
    ~WindowBackend();

    // Handles every pending event.
    void PumpEvents();
    // Sleeps until an event arrives or the time is up, then handles what came.
    void WaitForEvents(double seconds);
    // Nothing is drawn while the window is minimised or hidden.
    bool visible() const;
    // Matches the engine's screen to the window's pixels (after a resize).
    void SyncScreen();
    void Present();
    // Presents the frame the last step drew; false when it drew none (nothing changed).
    bool PresentIfDrawn();
    // The frame just drawn (rows from the top, opaque).
    RgbaImage Capture() const;

    Renderer& renderer();
    // Where the window is now, to be kept for the next run.
    WindowPlacement placement() const;
    const FrameStats& lastFrame() const;

private:
    struct Parts;
    explicit WindowBackend(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

}  // namespace engine::sdl
