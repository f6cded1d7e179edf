#include "platform/sdl/sdl_session.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <string>

#include "platform/log.hpp"

namespace engine::sdl {

std::unique_ptr<SdlSession> SdlSession::Start(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // Touches reach the game as touches; the engine's own option maps them to the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // An idle game must not keep the screen saver away.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Window: SDL cannot start its video: ") + SDL_GetError());
        return nullptr;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("Window: SDL_ttf cannot start: ") + TTF_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Log::Warning(std::string("Window: SDL_image has no PNG support; sprites stay blank: ") + IMG_GetError());
    }
    return std::unique_ptr<SdlSession>(new SdlSession());
}

SdlSession::~SdlSession() {
    IMG_Quit();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace engine::sdl
