#pragma once
// The game's window with its OpenGL 3.3 core context (4x MSAA when the
// driver has it, a depth buffer). Hidden windows serve offscreen rendering.

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine::sdl {

struct WindowSettings {
    std::string title = "Brushwork";
    int width = 540;  // logical size (portrait 9:16)
    int height = 960;
    bool visible = true;
    bool resizable = true;
    int msaaSamples = 4;
    // Where the window goes (desktop points); centred when not given.
    std::optional<int> x, y;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

class GlWindow {
public:
    // Null (after logging why) when no window or no GL 3.3 context can be made.
    static std::unique_ptr<GlWindow> Open(const WindowSettings& settings);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    // Pixels of the GL surface; with HiDPI more than the logical size.
    PixelSize drawableSize() const;
    PixelSize logicalSize() const;
    float pixelsPerPoint() const;
    void Present();
    SDL_Window* handle() const { return window_; }

private:
    GlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;
};

}  // namespace engine::sdl
