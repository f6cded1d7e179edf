#pragma once
// Holds a frame rate by sleeping between frames (never by spinning): each
// frame is due one period after the previous one was; a loop that fell far
// behind starts a fresh schedule instead of rushing to catch up.

#include <chrono>

namespace engine::sdl {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The largest frame time handed to the game, so a stall (a debugger, a
    // suspended machine) does not turn into one giant step.
    static constexpr float kMaxFrameSeconds = 1.0f;

    explicit FramePacer(Clock::time_point start = Clock::now()) : lastFrame_(start), nextDue_(start) {}

    // Starts a frame at `now`: returns the seconds since the previous one.
    float BeginFrame(Clock::time_point now);
    // Once per frame, after BeginFrame: when the next frame is due at this frame rate (<= 0: 60).
    Clock::time_point ScheduleNext(int framesPerSecond);
    // Schedules the next frame and sleeps until it is due.
    void SleepUntilNext(int framesPerSecond);

private:
    Clock::time_point lastFrame_;
    Clock::time_point nextDue_;
};

}  // namespace engine::sdl
