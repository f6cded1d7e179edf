/*
 * Looks up once whether a window's GLX can copy parts of its back buffer, and keeps the display,
 * drawable and function pointer for later presents. Without SDL's X11 driver the lookup yields
 * nothing.
 */
#include "platform/sdl/sub_buffer_present.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <epoxy/glx.h>
#endif

namespace engine::sdl {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
using CopySubBuffer = void (*)(Display*, Window, int x, int y, int width, int height);
#endif

}  // namespace

std::optional<SubBufferPresenter> SubBufferPresenter::For(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version to know which layout of the struct the caller has, so it must be set
    // before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    // Through SDL's loader, so the function comes from the same GLX as the context.
    void* copy = SDL_GL_GetProcAddress("glXCopySubBufferMESA");
    Display* display = info.info.x11.display;
    // GLX may return a non-null pointer even for a function it does not support, so the extension
    // must be listed too.
    if (!copy || !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer")) {
        return std::nullopt;
    }
    return SubBufferPresenter(display, info.info.x11.window, copy);
#else
    (void)window;
    return std::nullopt;
#endif
}

void SubBufferPresenter::Present(const std::vector<PixelBox>& boxes) const {
#if defined(SDL_VIDEO_DRIVER_X11)
    const auto copy = reinterpret_cast<CopySubBuffer>(copy_);
    for (const PixelBox& box : boxes) copy(static_cast<Display*>(display_), drawable_, box.x, box.y, box.width, box.height);
#else
    (void)boxes;
#endif
}

}  // namespace engine::sdl
