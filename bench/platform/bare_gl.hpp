#pragma once
// The GL context the bare baseline programs ask for: the same as the game's
// window (OpenGL 3.3 core, depth buffer, no multisampling: the game
// multisamples only its 3-D view), so the comparison is fair; and the bare
// programs' window, opened and closed with SDL alone.

#include <SDL.h>

namespace bench {

inline void RequestGameLikeContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

struct BareWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

// SDL's video, a 540 x 960 window and its context (null members when they cannot be made).
inline BareWindow OpenBareWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    RequestGameLikeContext();
    BareWindow bare;
    bare.window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    bare.context = bare.window ? SDL_GL_CreateContext(bare.window) : nullptr;
    return bare;
}

inline void CloseBareWindow(BareWindow& bare) {
    if (bare.context) SDL_GL_DeleteContext(bare.context);
    if (bare.window) SDL_DestroyWindow(bare.window);
    SDL_Quit();
}

}  // namespace bench
