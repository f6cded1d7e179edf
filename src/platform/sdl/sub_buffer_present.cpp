#include "platform/sdl/sub_buffer_present.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <string_view>

namespace engine::sdl {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
using CopySubBuffer = void (*)(Display*, Window, int x, int y, int width, int height);
#endif

bool HasExtension(const char* list, std::string_view name) {
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const auto space = rest.find(' ');
        if (rest.substr(0, space) == name) return true;
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
    return false;
}

}  // namespace

std::optional<SubBufferPresenter> SubBufferPresenter::For(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    // Through SDL's loader, so the functions come from the same GLX as the context.
    using QueryExtensions = const char* (*)(Display*, int);
    const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    void* copy = SDL_GL_GetProcAddress("glXCopySubBufferMESA");
    Display* display = info.info.x11.display;
    if (!query || !copy || !HasExtension(query(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) {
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
