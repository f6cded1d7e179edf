#pragma once
// Presenting only the parts of a frame that changed. A swap sends the whole
// back buffer to the window; where the X server's GLX has
// GLX_MESA_copy_sub_buffer, boxes of the back buffer can be copied to the
// window one by one instead, so a small change costs a small copy. The
// window keeps the rest of what it showed; when it loses that (exposed,
// resized) the renderer draws and swaps the frame whole.

#include <optional>
#include <vector>

#include "platform/sdl/pixel_box.hpp"

struct SDL_Window;

namespace engine::sdl {

class SubBufferPresenter {
public:
    // Nothing where the window is not on X11 or its GLX lacks the extension.
    static std::optional<SubBufferPresenter> For(SDL_Window* window);

    // Copies the boxes (origin bottom left) of the back buffer to the window; the GL work before is flushed.
    void Present(const std::vector<PixelBox>& boxes) const;

private:
    SubBufferPresenter(void* display, unsigned long drawable, void* copy)
        : display_(display), drawable_(drawable), copy_(copy) {}

    // The X display, the window's drawable and glXCopySubBufferMESA, kept free of X's headers.
    void* display_;
    unsigned long drawable_;
    void* copy_;
};

}  // namespace engine::sdl
