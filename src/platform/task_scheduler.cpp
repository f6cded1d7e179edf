/*
 * Drives each task's coroutine step by step. Start takes over the coroutine and runs it to its
 * first wait, where the await calls Park to file the task's id under the kind of wait. ResumeDue
 * and ResumeEndOfFrame later pick ids from those queues and lists and continue the tasks through
 * Resume, which hands ended ones to Finish. Queues hold ids rather than pointers, so an entry
 * whose task is gone is found missing in tasks_ and skipped.
 */
#include "platform/task_scheduler.hpp"

#include <algorithm>

#include "platform/component.hpp"
#include "platform/game_object.hpp"

namespace engine {

// Start released the coroutines from their TimedTask objects, so unfinished ones must be destroyed
// here.
TaskScheduler::~TaskScheduler() {
    for (auto& [id, record] : tasks_) {
        if (record->handle) record->handle.destroy();
    }
}

TaskHandle TaskScheduler::Start(TimedTask task, Component* owner) {
    auto handle = task.Release();
    if (!handle) return {};
    auto record = std::make_unique<TaskRecord>();
    record->scheduler = this;
    record->id = nextId_++;
    record->handle = handle;
    record->owner = owner;
    handle.promise().record = record.get();
    const std::uint64_t id = record->id;
    tasks_.emplace(id, std::move(record));
    // Registered before the first step, so StopAllOf works from inside it. The owner is a raw
    // pointer that AnyInSight follows: stop its tasks before it is destroyed.
    if (owner) byOwner_[owner].push_back(id);
    Resume(id);
    // A task that ended within its first step is already erased, so the caller gets the empty
    // handle, 0.
    return {tasks_.count(id) ? id : 0};
}

void TaskScheduler::Stop(TaskHandle handle) {
    auto it = tasks_.find(handle.id);
    if (it == tasks_.end()) return;
    TaskRecord* record = it->second.get();
    // A coroutine may only be destroyed while suspended, so a task that stops itself is just
    // marked.
    if (record->running) {
        record->stopped = true;  // finished once its current step returns
        return;
    }
    Finish(record);
}

void TaskScheduler::StopAllOf(const Component* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    // A copy, because Finish removes ids from the original list and erases it once empty.
    const auto ids = it->second;
    for (auto id : ids) Stop({id});
}

void TaskScheduler::Park(TaskRecord* record, WaitRequest request) {
    record->wait = std::move(request);
    const auto id = record->id;
    switch (record->wait.kind) {
        case WaitKind::ScaledSeconds:
            // The growing seq_ makes timers with equal wake times resume in the order they were
            // parked.
            scaledTimers_.push({scaledNow + record->wait.seconds, seq_++, id});
            break;
        case WaitKind::RealSeconds:
            realTimers_.push({realNow + record->wait.seconds, seq_++, id});
            break;
        case WaitKind::NextFrame: nextFrame_.push_back(id); break;
        case WaitKind::EndOfFrame: endOfFrame_.push_back(id); break;
        case WaitKind::Condition: conditions_.push_back(id); break;
        // A default-made TaskWait has this kind; ResumeList accepts it along with NextFrame.
        case WaitKind::None: nextFrame_.push_back(id); break;
    }
}

void TaskScheduler::Resume(std::uint64_t id) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return;
    TaskRecord* record = it->second.get();
    if (record->stopped) {
        Finish(record);
        return;
    }
    record->wait = {};
    record->running = true;
    record->handle.resume();
    record->running = false;
    // The coroutine stays suspended at its end, after a caught exception too, so done() can be
    // read here and Finish frees the frame.
    if (record->stopped || record->handle.done()) Finish(record);
}

void TaskScheduler::Finish(TaskRecord* record) {
    // Copied because the erase at the end frees the record.
    const auto id = record->id;
    if (record->handle) record->handle.destroy();
    record->handle = {};
    if (record->owner) {
        auto owned = byOwner_.find(record->owner);
        if (owned != byOwner_.end()) {
            auto& ids = owned->second;
            ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
            if (ids.empty()) byOwner_.erase(owned);
        }
    }
    tasks_.erase(id);
}

void TaskScheduler::ResumeDueTimers(TimerQueue& queue, double now, WaitKind kind) {
    // Only timers parked before this pass: a zero wait lasts until the next frame.
    const std::uint64_t passSeq = seq_;
    // For example, at now = 10 a resumed task that waits 0 seconds parks with wake 10 and seq
    // equal to passSeq, so the loop stops at it.
    while (!queue.empty() && queue.top().wake <= now && queue.top().seq < passSeq) {
        const Timer timer = queue.top();
        queue.pop();
        auto it = tasks_.find(timer.id);
        // Stopping a task leaves its timer in the queue; it is dropped here when it comes due.
        if (it == tasks_.end() || it->second->wait.kind != kind) continue;
        Resume(timer.id);
    }
}

void TaskScheduler::ResumeList(std::vector<std::uint64_t>& list, WaitKind kind) {
    std::vector<std::uint64_t> due;
    // Emptying the list first lets tasks that park again during the loop collect for a later pass.
    due.swap(list);
    for (auto id : due) {
        auto it = tasks_.find(id);
        if (it == tasks_.end()) continue;
        TaskRecord* record = it->second.get();
        if (record->wait.kind != kind && !(kind == WaitKind::NextFrame && record->wait.kind == WaitKind::None)) continue;
        if (kind == WaitKind::Condition) {
            // A wait with an empty condition counts as ready.
            bool ready = true;
            if (record->wait.condition) ready = record->wait.condition();
            if (!ready) {
                // Still waiting; it may have been stopped by the condition itself.
                if (tasks_.count(id) && !record->stopped) list.push_back(id);
                continue;
            }
        }
        Resume(id);
    }
}

bool TaskScheduler::AnyInSight(const std::vector<std::uint64_t>& list) const {
    return std::any_of(list.begin(), list.end(), [this](std::uint64_t id) {
        const auto it = tasks_.find(id);
        if (it == tasks_.end() || it->second->stopped) return false;
        // A task without an owner, or whose owner has no object, counts as in sight.
        const GameObject* object = it->second->owner ? it->second->owner->gameObject() : nullptr;
        return !object || object->inSight();
    });
}

bool TaskScheduler::HasNextFrameWaiters() const { return AnyInSight(nextFrame_) || AnyInSight(endOfFrame_); }

void TaskScheduler::ResumeDue(double scaledTime, double realTime) {
    // Set before anything resumes, since Park adds to these clocks: a task resumed at 12.0 that
    // waits 1 second wakes at 13.0.
    scaledNow = scaledTime;
    realNow = realTime;
    ResumeDueTimers(scaledTimers_, scaledTime, WaitKind::ScaledSeconds);
    ResumeDueTimers(realTimers_, realTime, WaitKind::RealSeconds);
    ResumeList(nextFrame_, WaitKind::NextFrame);
    ResumeList(conditions_, WaitKind::Condition);
}

void TaskScheduler::ResumeEndOfFrame() { ResumeList(endOfFrame_, WaitKind::EndOfFrame); }

double TaskScheduler::NextScaledWake() const {
    // A point on the scaled clock, not a time left; the top is the earliest.
    return scaledTimers_.empty() ? -1 : scaledTimers_.top().wake;
}

double TaskScheduler::NextRealWake() const { return realTimers_.empty() ? -1 : realTimers_.top().wake; }

}  // namespace engine
