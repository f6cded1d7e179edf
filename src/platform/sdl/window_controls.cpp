#include "platform/sdl/window_controls.hpp"

#include <SDL2/SDL.h>

#include "platform/log.hpp"

namespace engine::sdl {
namespace {

bool IsPress(const SDL_Event& event, SDL_Keycode key) {
    return event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == key;
}

bool IsKey(const SDL_Event& event, SDL_Keycode key) {
    return (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == key;
}

}  // namespace

WindowControls::WindowControls(SDL_Window* window) : window_(window) { FollowWindow(); }

bool WindowControls::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowControls::FollowWindow() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    // A maximised or fullscreen window keeps the size it had before for when it comes back.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    // The frame's corner: a window manager places a new window's frame where it is asked,
    // so the inside's corner would creep down by the title bar with every run.
    int top = 0, left = 0;
    SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr);
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    windowed_.x -= left;
    windowed_.y -= top;
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

bool WindowControls::Handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        FollowWindow();
        return false;
    }
    const bool control = event.type == SDL_KEYDOWN && (event.key.keysym.mod & KMOD_CTRL) != 0;
    if (IsPress(event, SDLK_F11)) {
        ToggleFullscreen();
        return true;
    }
    if (control && IsPress(event, SDLK_q)) {
        Log::Info("Window: Ctrl+Q, quitting");
        engine.RequestQuit();
        return true;
    }
    // The key's other events (repeats, release) belong to the shortcut too.
    return IsKey(event, SDLK_F11);
}

void WindowControls::ToggleFullscreen() {
    const bool wanted = !fullscreen();
    if (wanted) FollowWindow();
    if (SDL_SetWindowFullscreen(window_, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Window: cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    Log::Info(wanted ? "Window: fullscreen" : "Window: windowed");
}

WindowPlacement WindowControls::placement() const { return {windowed_, fullscreen()}; }

std::vector<DesktopRect> WindowControls::UsableDisplays() {
    std::vector<DesktopRect> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
        }
    }
    return displays;
}

}  // namespace engine::sdl
