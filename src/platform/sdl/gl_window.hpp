#pragma once
// The game's window with its OpenGL 3.3 core context (4x MSAA when the
// driver has it, a depth buffer). Hidden windows serve offscreen rendering.

#include <memory>
#include <optional>
#include <vector>

#include "platform/sdl/sub_buffer_present.hpp"
#include "platform/sdl/window_settings.hpp"

struct SDL_Window;

namespace engine::sdl {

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
    // Whether Present(boxes) can show boxes alone.
    bool presentsBoxes() const { return subBuffer_.has_value(); }
    // Shows these boxes of the back buffer; the rest of the window keeps what it showed.
    void Present(const std::vector<PixelBox>& boxes);
    // For what is shown over the window (message boxes).
    SDL_Window* handle() const { return window_; }

private:
    GlWindow(SDL_Window* window, void* context)
        : window_(window), context_(context), subBuffer_(SubBufferPresenter::For(window)) {}

    SDL_Window* window_;
    void* context_;
    std::optional<SubBufferPresenter> subBuffer_;
};

}  // namespace engine::sdl
