/*
 * Opens an OpenGL 3.3 core window through SDL, reports its sizes and shows finished frames. Open
 * makes up to two attempts, the second without multisampling, and hands the window and context to
 * a GlWindow only once the GL version has been checked. From then on the object owns both and
 * releases them in its destructor. Drawing goes to the back buffer first, and a Present call then
 * shows it.
 */
#include "platform/sdl/gl_window.hpp"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "platform/log.hpp"

namespace engine::sdl {
namespace {

// SDL reads these attributes when it creates the window and context, so they must be set before
// either. The reset keeps values from an earlier attempt out of a retry.
void RequestContext(int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // A count of 0 or 1 asks for no multisampling: 4 gives one buffer with 4 samples, 1 gives 0
    // and 0.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

struct Created {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

// Gives both handles or neither, so callers need to test only the window.
Created TryCreate(const WindowSettings& settings, int samples) {
    RequestContext(samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    Created created;
    created.window = SDL_CreateWindow(settings.title.c_str(), settings.x.value_or(SDL_WINDOWPOS_CENTERED),
                                      settings.y.value_or(SDL_WINDOWPOS_CENTERED), settings.width, settings.height,
                                      flags);
    if (!created.window) return created;
    // Only a window the player sees can be dragged smaller; offscreen targets keep the size asked for.
    if (settings.resizable && settings.visible) {
        SDL_SetWindowMinimumSize(created.window, settings.minWidth, settings.minHeight);
    }
    created.context = SDL_GL_CreateContext(created.window);
    if (!created.context) {
        SDL_DestroyWindow(created.window);
        created.window = nullptr;
    }
    return created;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const WindowSettings& settings) {
    int samples = settings.msaaSamples;
    Created created = TryCreate(settings, samples);
    // A retry makes sense only if samples were asked for; otherwise it would repeat the same
    // request.
    if (!created.window && samples > 1) {
        Log::Warning(std::string("Window: no multisampled GL context (") + SDL_GetError() + "); drawing without MSAA");
        samples = 0;
        created = TryCreate(settings, samples);
    }
    if (!created.window) {
        Log::Error(std::string("Window: cannot open an OpenGL 3.3 window: ") + SDL_GetError());
        return nullptr;
    }
    // epoxy encodes the version as major times 10 plus minor, so 3.3 reads as 33. The query needs
    // a current context, which SDL_GL_CreateContext has just provided.
    if (epoxy_gl_version() < 33) {
        Log::Error("Window: the driver gives OpenGL " + std::to_string(epoxy_gl_version()) + ", 33 is needed");
        // No GlWindow owns the handles yet, so they are released by hand.
        SDL_GL_DeleteContext(created.context);
        SDL_DestroyWindow(created.window);
        return nullptr;
    }
    // Frames are paced by sleeping; a swap interval is not available everywhere (Xvfb).
    SDL_GL_SetSwapInterval(0);
    // The driver may grant a different sample count than requested, so the log shows the real one.
    GLint actualSamples = 0;
    glGetIntegerv(GL_SAMPLES, &actualSamples);
    Log::Info(std::string("Window: ") + SDL_GetCurrentVideoDriver() + ", " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", GL " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " + std::to_string(actualSamples) +
              "x MSAA");
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<GlWindow>(new GlWindow(created.window, created.context));
}

GlWindow::~GlWindow() {
    // The context goes before the window it was created for.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

PixelSize GlWindow::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

PixelSize GlWindow::logicalSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

// A drawable 1080 wide in a window 540 wide gives 2. A zero width gives 1 instead of dividing by
// zero.
float GlWindow::pixelsPerPoint() const {
    const PixelSize logical = logicalSize();
    return logical.width > 0 ? static_cast<float>(drawableSize().width) / static_cast<float>(logical.width) : 1.0f;
}

void GlWindow::Present() { SDL_GL_SwapWindow(window_); }

// Without sub-buffer support the whole back buffer is swapped in, so it must then hold a complete
// frame; presentsBoxes() tells callers which case applies.
void GlWindow::Present(const std::vector<PixelBox>& boxes) {
    if (subBuffer_) {
        subBuffer_->Present(boxes);
    } else {
        Present();
    }
}

}  // namespace engine::sdl
