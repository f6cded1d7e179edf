#include "platform/sdl/frame_pacer.hpp"

#include <algorithm>
#include <thread>

namespace engine::sdl {

float FramePacer::BeginFrame(Clock::time_point now) {
    const float seconds = std::chrono::duration<float>(now - lastFrame_).count();
    lastFrame_ = now;
    return std::clamp(seconds, 0.0f, kMaxFrameSeconds);
}

FramePacer::Clock::time_point FramePacer::ScheduleNext(int framesPerSecond) {
    const int fps = framesPerSecond > 0 ? framesPerSecond : 60;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    nextDue_ += period;
    // A small lag is made up over the next frames; a large one is forgiven.
    if (nextDue_ + period < lastFrame_) nextDue_ = lastFrame_ + period;
    return nextDue_;
}

void FramePacer::SleepUntilNext(int framesPerSecond) { std::this_thread::sleep_until(ScheduleNext(framesPerSecond)); }

}  // namespace engine::sdl
