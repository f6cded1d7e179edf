#pragma once
// The desktop's window conventions: F11 switches fullscreen on and off,
// Ctrl+Q quits through the normal path (as closing the window does). And the
// window's placement, followed as it moves and resizes, so the next run can
// put it back.

#include <SDL2/SDL_events.h>

#include <vector>

#include "platform/engine.hpp"
#include "platform/window_placement.hpp"

struct SDL_Window;

namespace engine::sdl {

class WindowControls {
public:
    explicit WindowControls(SDL_Window* window);

    // True when the event was one of the keys (nothing else should see it);
    // window moves and resizes are followed and left for others (false).
    bool Handle(const SDL_Event& event, Engine& engine);
    void ToggleFullscreen();
    // Fullscreen or not, with the size and place the window has when it is not.
    WindowPlacement placement() const;

    // The usable area of every display (without panels and docks); needs SDL's video.
    static std::vector<DesktopRect> UsableDisplays();

private:
    bool fullscreen() const;
    void FollowWindow();

    SDL_Window* window_;
    DesktopRect windowed_;
};

}  // namespace engine::sdl
