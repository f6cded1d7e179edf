// Loaded into a program with LD_PRELOAD: every SDL_GL_SwapWindow (a presented
// frame) appends the monotonic clock's seconds to the file named by
// BRUSHWORK_SWAP_LOG, one line per frame. The windowed benchmark counts the
// frames of the game, of an older build of it and of the bare loop the same way.
// A frame may also be shown box by box with glXCopySubBufferMESA, which the
// game looks up through SDL_GL_GetProcAddress: each copy is logged too, and
// the benchmark counts copies close together as one frame.

#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

struct SDL_Window;

namespace {

void LogNow() {
    static std::FILE* log = [] {
        const char* path = std::getenv("BRUSHWORK_SWAP_LOG");
        std::FILE* file = path ? std::fopen(path, "w") : nullptr;
        if (file) std::setvbuf(file, nullptr, _IOLBF, 0);
        return file;
    }();
    if (!log) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(log, "%ld.%09ld\n", static_cast<long>(now.tv_sec), now.tv_nsec);
}

using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
CopySubBuffer realCopySubBuffer = nullptr;

void LoggedCopySubBuffer(void* display, unsigned long drawable, int x, int y, int width, int height) {
    realCopySubBuffer(display, drawable, x, y, width, height);
    LogNow();
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    if (real) real(window);
    LogNow();
}

extern "C" void* SDL_GL_GetProcAddress(const char* name) {
    using Lookup = void* (*)(const char*);
    static const Lookup real = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress"));
    void* found = real ? real(name) : nullptr;
    if (!found || std::strcmp(name, "glXCopySubBufferMESA") != 0) return found;
    realCopySubBuffer = reinterpret_cast<CopySubBuffer>(found);
    return reinterpret_cast<void*>(&LoggedCopySubBuffer);
}
