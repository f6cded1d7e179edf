#pragma once
// Waiting in one timed task for another to end.

#include "platform/engine.hpp"
#include "platform/timed_task.hpp"

namespace Brindlewerk::CrossPromo::Core {

inline engine::TaskWait UntilEnded(engine::TaskHandle task) {
    return engine::WaitWhile([task] { return engine::Engine::Current().tasks().IsRunning(task); });
}

}  // namespace Brindlewerk::CrossPromo::Core
