#pragma once
// Timed tasks: coroutines run by the frame loop. A task is started on a
// component, runs its first step at once, and between steps waits seconds of
// scaled or real time, the next frame, the end of the frame, or a condition.
// It ends with its component's object (deactivated or destroyed) or when stopped.
//
//   engine::TimedTask Tick() {
//       for (;;) { Pay(); co_await engine::WaitForSeconds(1); }
//   }
//   StartTask(Tick());

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class TaskScheduler;
struct TaskRecord;

class TimedTask {
public:
    struct promise_type {
        TaskRecord* record = nullptr;

        TimedTask get_return_object() { return TimedTask(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    TimedTask() = default;
    explicit TimedTask(Handle handle) : handle_(handle) {}
    TimedTask(TimedTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    TimedTask& operator=(TimedTask&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    TimedTask(const TimedTask&) = delete;
    TimedTask& operator=(const TimedTask&) = delete;
    ~TimedTask() { Reset(); }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started task; stale handles are harmless.
struct TaskHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const TaskHandle&, const TaskHandle&) = default;
};

enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, Condition };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> condition;
};

// The awaitable behind every wait; registers the waiting task with the scheduler.
struct TaskWait {
    WaitRequest request;

    bool await_ready() const noexcept { return false; }
    void await_suspend(TimedTask::Handle handle);
    void await_resume() const noexcept {}
};

inline TaskWait WaitForSeconds(double seconds) { return {{WaitKind::ScaledSeconds, seconds, {}}}; }
inline TaskWait WaitForSecondsRealtime(double seconds) { return {{WaitKind::RealSeconds, seconds, {}}}; }
inline TaskWait NextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
inline TaskWait WaitForEndOfFrame() { return {{WaitKind::EndOfFrame, 0, {}}}; }
inline TaskWait WaitUntil(std::function<bool()> condition) { return {{WaitKind::Condition, 0, std::move(condition)}}; }
inline TaskWait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

}  // namespace engine
