/*
 * Runs coroutine tasks on components and looks at how far they got after time or frames are
 * advanced by hand. Starting a task runs it at once up to its first wait, and the engine resumes
 * it when that wait is over. Tasks report through references and pointers to the test's own
 * variables, so those must stay alive while the task can still run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/test_world.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

class Runner : public Behaviour<Runner> {};

struct TaskFixture : ::testing::Test {
    TestWorld world;
    GameObject* object = world.engine().CreateObject("Runner");
    Runner* runner = object->AddComponent<Runner>();
    std::vector<std::string> steps;
};

TimedTask Ticker(std::vector<std::string>& steps, bool real) {
    // The loop has no end, so the task goes on until it is stopped or its object is deactivated or
    // destroyed.
    for (int i = 0;; ++i) {
        steps.push_back("tick" + std::to_string(i));
        if (real) {
            co_await WaitForSecondsRealtime(1);
        } else {
            co_await WaitForSeconds(1);
        }
    }
}

TEST_F(TaskFixture, FirstStepRunsAtOnceThenEverySecond) {
    runner->StartTask(Ticker(steps, false));
    EXPECT_EQ(steps.size(), 1u) << "the first step runs when started";
    world.Advance(1.0);
    EXPECT_EQ(steps.size(), 2u);
    // Tick 0 came with the start and tick 1 after the first second, so two more seconds make 4.
    world.Advance(2.0);
    EXPECT_EQ(steps.size(), 4u);
}

TEST_F(TaskFixture, TimeScaleZeroFreezesScaledWaitsOnly) {
    std::vector<std::string> realSteps;
    runner->StartTask(Ticker(steps, false));
    runner->StartTask(Ticker(realSteps, true));
    world.engine().SetTimeScale(0);
    // Three real seconds give the realtime task 1 + 3 = 4 ticks, while the scaled one stays at its
    // first.
    world.Advance(3.0);
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_EQ(realSteps.size(), 4u);
    // None of the frozen seconds counted towards the scaled wait, so it still needs one full
    // second from here.
    world.engine().SetTimeScale(1);
    world.Advance(1.0);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(TaskFixture, TaskEndsWithItsObject) {
    runner->StartTask(Ticker(steps, false));
    object->SetActive(false);
    world.Advance(3.0);
    object->SetActive(true);
    world.Advance(3.0);
    EXPECT_EQ(steps.size(), 1u) << "deactivation ends the task for good";
    EXPECT_EQ(world.engine().tasks().Count(), 0u);

    // The list already holds the first task's single tick. This start adds one more at once,
    // making 2, and destroying the object stops the rest.
    runner->StartTask(Ticker(steps, false));
    world.engine().Destroy(object);
    world.Advance(3.0);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(world.engine().tasks().Count(), 0u);
}

TEST_F(TaskFixture, StoppedTaskRunsNoMoreSteps) {
    auto handle = runner->StartTask(Ticker(steps, false));
    EXPECT_TRUE(world.engine().tasks().IsRunning(handle));
    runner->StopTask(handle);
    world.Advance(2.0);
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_FALSE(world.engine().tasks().IsRunning(handle));
}

TimedTask FrameWaits(std::vector<std::string>& steps, long& frameSeen, bool& flag) {
    steps.push_back("begin");
    co_await NextFrame();
    frameSeen = Time::frameCount();
    steps.push_back("next frame");
    co_await WaitForEndOfFrame();
    steps.push_back("end of frame");
    co_await WaitUntil([&] { return flag; });
    steps.push_back("condition");
}

TEST_F(TaskFixture, FrameEndOfFrameAndConditionWaits) {
    long frameSeen = -1;
    bool flag = false;
    world.RunFrames(1);
    const long startFrame = Time::frameCount();
    runner->StartTask(FrameWaits(steps, frameSeen, flag));
    // The task was started between frames, so this one frame ends both the next-frame wait and the
    // end-of-frame wait that follows it.
    world.RunFrames(1);
    EXPECT_EQ(frameSeen, startFrame + 1);
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "next frame", "end of frame"}));
    // The condition stays false for these frames, so the task remains parked at its last wait.
    world.RunFrames(5);
    EXPECT_EQ(steps.size(), 3u);
    flag = true;
    world.RunFrames(1);
    EXPECT_EQ(steps.back(), "condition");
    EXPECT_EQ(world.engine().tasks().Count(), 0u);
}

// A task that restarts itself each cycle, the way the game's ticks do.
class SelfRestarting : public Behaviour<SelfRestarting> {
public:
    int payments = 0;
    TimedTask Earn() {
        ++payments;
        co_await WaitForSeconds(1);
        // Starts the successor without awaiting it: the new task runs up to its own wait, adding a
        // payment, and then this one finishes. That is why a single task is left at any cycle's
        // end.
        StartTask(Earn());
    }
};

TEST(TimedTasks, SelfRestartingTaskStartedMidFrameRunsItsFirstStepAtOnce) {
    TestWorld world;
    auto* earner = world.engine().CreateObject("Game")->AddComponent<SelfRestarting>();
    earner->StartTask(earner->Earn());
    EXPECT_EQ(earner->payments, 1);
    world.Advance(10.0);
    // One payment at the start and one for each of ten seconds make 11. A delay at every handover
    // would add up and could lower the count.
    EXPECT_EQ(earner->payments, 11);
    EXPECT_EQ(world.engine().tasks().Count(), 1u) << "each cycle replaces the previous task";
}

TimedTask Throws() {
    // The wait comes first so that the exception is thrown in a step resumed by the engine and not
    // inside StartTask.
    co_await NextFrame();
    throw std::runtime_error("broken step");
}

TEST(TimedTasks, FailingTaskIsLoggedAndEnds) {
    TestWorld world;
    auto* runner = world.engine().CreateObject("R")->AddComponent<Runner>();
    runner->StartTask(Throws());
    world.RunFrames(2);
    EXPECT_TRUE(world.LogContains("broken step"));
    EXPECT_EQ(world.engine().tasks().Count(), 0u);
}

TEST(TimedTasks, DeactivatingOwnObjectFromInsideATaskIsSafe) {
    TestWorld world;
    GameObject* object = world.engine().CreateObject("R");
    auto* runner = object->AddComponent<Runner>();
    int after = 0;
    // The object and the counter are parameters, not captures, because a coroutine keeps its
    // parameters in its own frame, while a lambda's captures live in the closure and go with it.
    auto task = [](GameObject* self, int& steps) -> TimedTask {
        co_await NextFrame();
        self->SetActive(false);
        ++steps;  // the current step completes; the task ends at its next wait
        co_await NextFrame();
        ++steps;
    };
    runner->StartTask(task(object, after));
    world.RunFrames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(world.engine().tasks().Count(), 0u);
}

}  // namespace
