#pragma once
// Everything the engine needs from a window, put together: SDL, the GL
// window, the fonts (installed as the text metrics every label measures
// with), the renderer, sound through the mixer, and the events that become
// input and application notifications. Dropping the backend restores the
// headless defaults (estimated text metrics, silent audio).

#include <memory>

#include "platform/engine.hpp"
#include "platform/sdl/font_library.hpp"
#include "platform/sdl/gl_renderer.hpp"
#include "platform/sdl/gl_window.hpp"
#include "platform/sdl/input_mapper.hpp"
#include "platform/sdl/rgba_image.hpp"
#include "platform/sdl/sdl_session.hpp"
#include "platform/sdl/window_controls.hpp"
#include "platform/sdl/window_lifecycle.hpp"

namespace engine::sdl {

struct BackendOptions {
    WindowSettings window;
    // Where the last run left the window; brought onto a display that is there now.
    std::optional<WindowPlacement> placement;
    // Draw with no display at all (SDL's offscreen driver over EGL): screenshots, tests.
    bool offscreen = false;
    bool sound = true;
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
    bool visible() const { return lifecycle_.visible(); }
    // Matches the engine's screen to the window's pixels (after a resize).
    void SyncScreen();
    void Present();
    // The frame just drawn (rows from the top, opaque).
    RgbaImage Capture() const;

    GlRenderer& renderer() { return *renderer_; }
    // Where the window is now, to be kept for the next run.
    WindowPlacement placement() const { return controls_.placement(); }

private:
    WindowBackend(Engine& engine, std::unique_ptr<SdlSession> session, std::unique_ptr<GlWindow> window,
                  std::shared_ptr<FontLibrary> fonts, std::unique_ptr<GlRenderer> renderer);
    void Handle(const SDL_Event& event);

    Engine& engine_;
    std::unique_ptr<SdlSession> session_;
    std::unique_ptr<GlWindow> window_;
    std::shared_ptr<FontLibrary> fonts_;
    std::unique_ptr<GlRenderer> renderer_;
    InputMapper input_;
    WindowLifecycle lifecycle_;
    WindowControls controls_;
    bool ownsAudio_ = false;
};

}  // namespace engine::sdl
