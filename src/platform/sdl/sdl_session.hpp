#pragma once
// SDL with its text and image libraries, started for as long as this object
// lives. With `offscreen` the video driver needs no display at all (EGL).

#include <memory>

namespace engine::sdl {

class SdlSession {
public:
    // Null (after logging why) when SDL cannot start.
    static std::unique_ptr<SdlSession> Start(bool offscreen);
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession();

private:
    SdlSession() = default;
};

}  // namespace engine::sdl
