/*
 * Checks when the pacer says the next frame is due and how much time it reports to the game. Each
 * test hands in its own time points, so nothing sleeps and the results are exact.
 */
#include "platform/sdl/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace {

using engine::sdl::FramePacer;
using std::chrono::milliseconds;
using Clock = FramePacer::Clock;

// Cast to whole clock ticks, so deadlines can be compared for equality.
const auto kPeriod = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));

TEST(FramePacer, FramesAreDueOnePeriodApart) {
    const Clock::time_point start{};
    FramePacer pacer(start);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(start + milliseconds(5)), 0.005f);
    const auto first = pacer.ScheduleNext(60);
    EXPECT_EQ(first, start + kPeriod);
    // Waking a little late does not push the schedule back.
    pacer.BeginFrame(first + milliseconds(2));
    // The second deadline counts from the first one, not from the wake-up 2 ms after it, so small
    // delays do not add up.
    EXPECT_EQ(pacer.ScheduleNext(60), start + 2 * kPeriod);
}

TEST(FramePacer, AFarBehindLoopStartsAFreshSchedule) {
    const Clock::time_point start{};
    FramePacer pacer(start);
    pacer.BeginFrame(start);
    pacer.ScheduleNext(60);
    // Half a second is some 30 periods; keeping the old schedule would leave a long row of
    // deadlines already past.
    const auto late = start + milliseconds(500);
    pacer.BeginFrame(late);
    EXPECT_EQ(pacer.ScheduleNext(60), late + kPeriod);
}

TEST(FramePacer, StallsReachTheGameAsOneLongestFrame) {
    const Clock::time_point start{};
    FramePacer pacer(start);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(start + std::chrono::seconds(30)), FramePacer::kMaxFrameSeconds);
}

TEST(FramePacer, NoRateMeansSixty) {
    const Clock::time_point start{};
    FramePacer pacer(start);
    pacer.BeginFrame(start);
    EXPECT_EQ(pacer.ScheduleNext(0), start + kPeriod);
}

}  // namespace
