#pragma once
// The game's window with its OpenGL 3.3 core context (4x MSAA when the
// driver has it, a depth buffer). Hidden windows serve offscreen rendering.

#include <memory>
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

    SDL_Window* handle() const { return window_; }
    unsigned windowId() const;
    // Pixels of the GL surface; with HiDPI more than the logical size.
    PixelSize drawableSize() const;
    PixelSize logicalSize() const;
    float pixelsPerPoint() const;
    int samples() const { return samples_; }
    void Present();

private:
    GlWindow(SDL_Window* window, void* context, int samples) : window_(window), context_(context), samples_(samples) {}

    SDL_Window* window_;
    void* context_;
    int samples_;
};

}  // namespace engine::sdl
