#include "platform/timed_task.hpp"

#include <exception>
#include <string>

#include "platform/log.hpp"
#include "platform/task_scheduler.hpp"

namespace engine {

void TimedTask::promise_type::unhandled_exception() {
    // A failing task ends on its own; the game goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A timed task failed: ") + e.what());
    } catch (...) {
        Log::Error("A timed task failed with an unknown error");
    }
}

void TaskWait::await_suspend(TimedTask::Handle handle) {
    TaskRecord* record = handle.promise().record;
    record->scheduler->Park(record, std::move(request));
}

}  // namespace engine
