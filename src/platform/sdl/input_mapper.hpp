#pragma once
// Turns SDL's mouse, touch, wheel, key and text events into the engine's
// input model: positions in drawable pixels with the origin at the bottom left.

#include <SDL2/SDL_events.h>

#include "platform/input.hpp"
#include "platform/sdl/gl_window.hpp"

namespace engine::sdl {

class InputMapper {
public:
    void SetSurface(PixelSize drawable, float pixelsPerPoint);
    // Feeds an input event to `input`; false when the event is not one of these.
    bool Handle(const SDL_Event& event, Input& input) const;

    static Key KeyFromSdl(SDL_Keycode key);
    static int ButtonFromSdl(Uint8 button);  // engine numbering: 0 left, 1 right, 2 middle; -1 other

private:
    Vec2 FromWindowPoint(int x, int y) const;
    Vec2 FromTouch(float x, float y) const;

    PixelSize drawable_{540, 960};
    float pixelsPerPoint_ = 1;
};

}  // namespace engine::sdl
