#pragma once
// Window events as the game's application notifications: focus lost/gained
// → focus, minimised/hidden and restored → pause, close → quit. Also tracks
// whether there is anything to draw into.

#include <SDL2/SDL_events.h>

#include "platform/engine.hpp"

namespace engine::sdl {

class WindowLifecycle {
public:
    // Handles window and quit events; false when the event is none of these.
    bool Handle(const SDL_Event& event, Engine& engine);
    // False while the window is minimised or hidden: nothing is drawn then.
    bool visible() const { return visible_; }

private:
    void SetVisible(bool visible, Engine& engine);
    void SetFocused(bool focused, Engine& engine);

    bool visible_ = true;
    bool focused_ = true;
};

}  // namespace engine::sdl
