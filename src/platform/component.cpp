/*
 * Ties a component to its game object and to the engine's lifecycle registry and task runner,
 * which files each task under the component that started it.
 */
#include "platform/component.hpp"

#include "platform/engine.hpp"
#include "platform/lifecycle_registry.hpp"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (Engine::HasCurrent()) Engine::Current().lifecycle().MarkStructureChanged();
    // On an object that is not live the flag is just kept, without telling the registry to enable
    // or disable this component.
    if (owner_ && owner_->IsLive()) Engine::Current().lifecycle().SetComponentEnabled(this, enabled);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

TaskHandle Component::StartTask(TimedTask task) { return Engine::Current().tasks().Start(std::move(task), this); }

void Component::StopTask(TaskHandle handle) { Engine::Current().tasks().Stop(handle); }

void Component::StopAllTasks() { Engine::Current().tasks().StopAllOf(this); }

}  // namespace engine
