/*
 * Turns SDL quit and window events into quit, pause and focus calls on the engine. The last
 * visible and focused states are kept, so a repeated event notifies only once.
 */
#include "platform/sdl/window_lifecycle.hpp"

#include "platform/log.hpp"

namespace engine::sdl {

bool WindowLifecycle::Handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT) {
        engine.RequestQuit();
        return true;
    }
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocused(true, engine); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false, engine); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetVisible(false, engine); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetVisible(true, engine); break;
        case SDL_WINDOWEVENT_CLOSE: engine.RequestQuit(); break;
        default: break;
    }
    // Window events without a case of their own are claimed too, and the backend invalidates the
    // renderer after each claimed event.
    return true;
}

void WindowLifecycle::SetVisible(bool visible, Engine& engine) {
    // Several events lead to one state: minimised followed by hidden sends a single pause, and a
    // first SHOWN sends nothing because the state starts as visible.
    if (visible == visible_) return;
    visible_ = visible;
    Log::Info(visible ? "Window: restored" : "Window: minimised; drawing stops");
    engine.SendPause(!visible);
}

void WindowLifecycle::SetFocused(bool focused, Engine& engine) {
    if (focused == focused_) return;
    focused_ = focused;
    engine.SendFocus(focused);
}

}  // namespace engine::sdl
