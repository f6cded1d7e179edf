#pragma once
// Runs the timed tasks. Timed waits sit in queues ordered by wake time, so a
// frame costs only the tasks that are due, not a sweep over every task.

#include <cstdint>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "platform/timed_task.hpp"

namespace engine {

class Component;
class TaskScheduler;

struct TaskRecord {
    TaskScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    TimedTask::Handle handle;
    Component* owner = nullptr;
    WaitRequest wait;
    bool running = false;
    bool stopped = false;
};

class TaskScheduler {
public:
    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    // Starts the task on its owner and runs its first step now.
    TaskHandle Start(TimedTask task, Component* owner);
    void Stop(TaskHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(TaskHandle handle) const { return tasks_.count(handle.id) != 0; }
    std::size_t Count() const { return tasks_.size(); }

    // Frame phases, called by the engine with the clocks of this frame.
    void ResumeDue(double scaledTime, double realTime);
    void ResumeEndOfFrame();
    // Earliest wake time of the timed waits (for sleeping while minimised); < 0 when none.
    double NextScaledWake() const;
    double NextRealWake() const;
    // Tasks that want the very next frame (condition waits are only checked on the frames that run).
    // A task on an object out of sight steps on in the frames that run and asks for none.
    bool HasNextFrameWaiters() const;

    // Called from inside a task's await.
    void Park(TaskRecord* record, WaitRequest request);
    double scaledNow = 0;
    double realNow = 0;

private:
    struct Timer {
        double wake;
        std::uint64_t seq;
        std::uint64_t id;
        bool operator>(const Timer& other) const { return wake != other.wake ? wake > other.wake : seq > other.seq; }
    };
    using TimerQueue = std::priority_queue<Timer, std::vector<Timer>, std::greater<Timer>>;

    void Resume(std::uint64_t id);
    void Finish(TaskRecord* record);
    void ResumeDueTimers(TimerQueue& queue, double now, WaitKind kind);
    void ResumeList(std::vector<std::uint64_t>& list, WaitKind kind);
    bool AnyInSight(const std::vector<std::uint64_t>& list) const;

    std::unordered_map<std::uint64_t, std::unique_ptr<TaskRecord>> tasks_;
    std::unordered_map<const Component*, std::vector<std::uint64_t>> byOwner_;
    TimerQueue scaledTimers_;
    TimerQueue realTimers_;
    std::vector<std::uint64_t> nextFrame_;
    std::vector<std::uint64_t> endOfFrame_;
    std::vector<std::uint64_t> conditions_;
    std::uint64_t nextId_ = 1;
    std::uint64_t seq_ = 0;
};

}  // namespace engine
