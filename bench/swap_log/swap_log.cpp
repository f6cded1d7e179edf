// Loaded into a program with LD_PRELOAD: every SDL_GL_SwapWindow (a presented
// frame) appends the monotonic clock's seconds to the file named by
// BRUSHWORK_SWAP_LOG, one line per frame. The windowed benchmark counts the
// frames of the game, of an older build of it and of the bare loop the same way.

#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static std::FILE* log = [] {
        const char* path = std::getenv("BRUSHWORK_SWAP_LOG");
        std::FILE* file = path ? std::fopen(path, "w") : nullptr;
        if (file) std::setvbuf(file, nullptr, _IOLBF, 0);
        return file;
    }();
    if (real) real(window);
    if (!log) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(log, "%ld.%09ld\n", static_cast<long>(now.tv_sec), now.tv_nsec);
}
