/*
 * Translates SDL events into calls on the engine's Input. Handle picks the call by event type and
 * converts positions through FromWindowPoint or FromTouch, which rely on the surface last given to
 * SetSurface. That has to be kept up to date when the window changes size, or positions come out
 * scaled or shifted. The mapper itself keeps no record of pressed keys or buttons.
 */
#include "platform/sdl/input_mapper.hpp"

namespace engine::sdl {

void InputMapper::SetSurface(PixelSize drawable, float pixelsPerPoint) {
    drawable_ = drawable;
    // A scale of zero or less would collapse or mirror the mouse positions, so it falls back to 1.
    pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
}

// SDL counts window points down from the top left. With a drawable height of 960 and 2 pixels per
// point, the point (100, 50) becomes (200, 860).
Vec2 InputMapper::FromWindowPoint(int x, int y) const {
    return {static_cast<float>(x) * pixelsPerPoint_,
            static_cast<float>(drawable_.height) - static_cast<float>(y) * pixelsPerPoint_};
}

// SDL gives touches as fractions of the window, so they scale by the drawable size and need no
// pixels per point. On 540 by 960, (0.25, 0.25) becomes (135, 720).
Vec2 InputMapper::FromTouch(float x, float y) const {
    return {x * static_cast<float>(drawable_.width), (1.0f - y) * static_cast<float>(drawable_.height)};
}

int InputMapper::ButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

Key InputMapper::KeyFromSdl(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_q: return Key::Q;
        case SDLK_w: return Key::W;
        case SDLK_p: return Key::P;
        case SDLK_c: return Key::C;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_1:
        case SDLK_KP_1: return Key::Alpha1;
        case SDLK_2:
        case SDLK_KP_2: return Key::Alpha2;
        case SDLK_3:
        case SDLK_KP_3: return Key::Alpha3;
        case SDLK_4:
        case SDLK_KP_4: return Key::Alpha4;
        // Unlisted keys all share Key::Other, so Input still hears of them but cannot tell them
        // apart.
        default: return Key::Other;
    }
}

bool InputMapper::Handle(const SDL_Event& event, Input& input) const {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            input.MouseMove(FromWindowPoint(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The position is passed on before the button, so that the press or release happens
            // where the event says. A button without an engine number still moves the pointer.
            input.MouseMove(FromWindowPoint(event.button.x, event.button.y));
            const int button = ButtonFromSdl(event.button.button);
            if (button >= 0) input.MouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL:
            input.Scroll(event.wheel.preciseY);
            return true;
        case SDL_FINGERDOWN:
            input.TouchBegin(static_cast<int>(event.tfinger.fingerId), FromTouch(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            input.TouchMove(static_cast<int>(event.tfinger.fingerId), FromTouch(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERUP:
            input.TouchEnd(static_cast<int>(event.tfinger.fingerId), FromTouch(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeated presses are dropped, so holding a key reports it once; releases pass
            // regardless.
            if (event.key.repeat == 0 || event.type == SDL_KEYUP) {
                input.KeyChange(KeyFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            }
            return true;
        case SDL_TEXTINPUT:
            input.TypeText(event.text.text);
            return true;
        default: return false;
    }
}

}  // namespace engine::sdl
