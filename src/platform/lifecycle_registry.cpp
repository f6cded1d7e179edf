/*
 * Takes components through Awake, OnEnable, Start, the update steps and OnDestroy, guided by flags
 * on each component that make repeated requests harmless. Activate, ComponentAdded and
 * SetComponentEnabled lead to Enable, which fills the update lists and queues Start; Disable
 * empties the list slots again. The update lists hold raw pointers, so a component has to leave
 * them before it is freed, while the start and destroy queues hold Refs that are tested before
 * use. QueueDestroy only records a request, and FlushDestroyed carries it out.
 */
#include "platform/lifecycle_registry.hpp"

#include <algorithm>

#include "platform/game_object.hpp"
#include "platform/scene.hpp"
#include "platform/task_scheduler.hpp"

namespace engine {

// Blanks the slot instead of erasing it, because a step may call this while RunList walks the same
// list by index; erasing would shift later entries and make the loop skip one. Compact drops the
// blanks before the next pass.
void LifecycleRegistry::UpdateList::Remove(Component* c) {
    for (auto& item : items) {
        if (item == c) {
            item = nullptr;
            dirty = true;
            return;
        }
    }
}

void LifecycleRegistry::UpdateList::Compact() {
    if (!dirty) return;
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    dirty = false;
}

// ---------------------------------------------------------------- frame steps

void LifecycleRegistry::RunUpdates() { RunList(updates_, &Component::Update); }
void LifecycleRegistry::RunFixedUpdates() { RunList(fixedUpdates_, &Component::FixedUpdate); }
void LifecycleRegistry::RunLateUpdates() { RunList(lateUpdates_, &Component::LateUpdate); }

void LifecycleRegistry::RunList(UpdateList& list, void (Component::*step)()) {
    list.Compact();
    // Components added during the pass wait for the next frame.
    const std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The slot is read afresh on each turn: an earlier step may have blanked it, or grown the
        // vector and moved its storage.
        Component* c = list.items[i];
        // A component that is enabled but hasn't had its Start yet is passed over.
        if (c && c->started_) (c->*step)();
    }
}

void LifecycleRegistry::RunPendingStarts() {
    // Start may create further components; they start in this same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        // The pointer is copied out because Start may append to the vector and move its entries.
        Component* c = pendingStarts_[i].get();
        if (!c) continue;
        // Cleared before the checks below, so a component that was disabled before its Start can
        // be queued again by a later Enable.
        c->startQueued_ = false;
        if (c->started_ || !c->enabledState_) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStarts_.clear();
}

// ---------------------------------------------------------------- tree events

void LifecycleRegistry::Enable(Component* c) {
    if (c->enabledState_) return;
    // Set before the callback, so a nested Enable from OnEnable returns at once and adds no second
    // list entry.
    c->enabledState_ = true;
    if (c->hooks_ & Component::kUpdate) updates_.Add(c);
    if (c->hooks_ & Component::kFixedUpdate) fixedUpdates_.Add(c);
    if (c->hooks_ & Component::kLateUpdate) lateUpdates_.Add(c);
    // Start runs once per component: enabling it again later finds started_ set, and switching it
    // off and on before Start finds it still queued.
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStarts_.emplace_back(c);
    }
    c->OnEnable();
}

void LifecycleRegistry::Disable(Component* c) {
    if (!c->enabledState_) return;
    c->enabledState_ = false;
    updates_.Remove(c);
    fixedUpdates_.Remove(c);
    lateUpdates_.Remove(c);
    c->OnDisable();
}

void LifecycleRegistry::Activate(GameObject* object) {
    if (!object->activeInHierarchy() || object->destroyPending_) return;
    // Index loops: a step may add components or children.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        // Awake may destroy the component or switch its object off, so both are tested again
        // before Enable.
        Ref<Component> c(object->components_[i].get());
        if (!c->awakened_) {
            c->awakened_ = true;
            c->Awake();
        }
        if (c && c->enabled_ && object->activeInHierarchy()) Enable(c.get());
    }
    for (std::size_t i = 0; i < object->children_.size(); ++i) Activate(object->children_[i].get());
}

void LifecycleRegistry::Deactivate(GameObject* object) {
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        Disable(c);
        // Runs for components that were already disabled too, since Disable returns early for them
        // but their tasks may still be pending.
        tasks_.StopAllOf(c);
    }
    for (std::size_t i = 0; i < object->children_.size(); ++i) {
        GameObject* child = object->children_[i].get();
        // A child that is itself switched off is skipped together with its subtree.
        if (child->activeSelf_) Deactivate(child);
    }
}

void LifecycleRegistry::ComponentAdded(Component* component) {
    GameObject* owner = component->owner_;
    // On an inactive object Awake is put off until Activate reaches the component.
    if (!owner->activeInHierarchy()) return;
    component->awakened_ = true;
    Ref<Component> alive(component);
    component->Awake();
    if (alive && component->enabled_ && owner->activeInHierarchy()) Enable(component);
}

void LifecycleRegistry::SetComponentEnabled(Component* component, bool enabled) {
    // Nothing is called on an inactive object; Activate looks at enabled_ when the object comes
    // on.
    if (!component->owner_->activeInHierarchy()) return;
    if (enabled) {
        if (!component->awakened_) {
            component->awakened_ = true;
            component->Awake();
        }
        Enable(component);
    } else {
        Disable(component);
    }
}

void LifecycleRegistry::Forget(Component* component) {
    Disable(component);
    tasks_.StopAllOf(component);
}

void LifecycleRegistry::DestroySubtree(GameObject* object) {
    // For an active, live object this sends OnDisable through the whole subtree before the first
    // OnDestroy. A parent P with a child C gets P and C disabled, then P and C destroyed.
    if (object->activeInHierarchy() && object->IsLive()) Deactivate(object);
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        tasks_.StopAllOf(c);
        Disable(c);
        // A component that never had its Awake gets no OnDestroy either.
        if (c->awakened_) c->OnDestroy();
        // Removed once more after OnDestroy, in case that callback enabled the component again; no
        // raw pointer may outlive it.
        updates_.Remove(c);
        fixedUpdates_.Remove(c);
        lateUpdates_.Remove(c);
    }
    for (std::size_t i = 0; i < object->children_.size(); ++i) DestroySubtree(object->children_[i].get());
}

void LifecycleRegistry::ForEachCreated(const std::vector<GameObject*>& roots,
                                       const std::function<void(Component*)>& fn) {
    std::vector<Ref<Component>> all;
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        if (!o->activeInHierarchy()) return;
        for (auto& c : o->components_) {
            if (c->awakened_) all.emplace_back(c.get());
        }
        for (auto& child : o->children_) collect(child.get());
    };
    for (GameObject* root : roots) collect(root);
    for (auto& c : all) {
        if (c) fn(c.get());
    }
}

// ---------------------------------------------------------------- deferred destruction

void LifecycleRegistry::QueueDestroy(GameObject* object) {
    // The flag keeps an object from being queued twice and also makes Activate refuse it from now
    // on.
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void LifecycleRegistry::QueueDestroy(Component* component) {
    if (component) componentDestroyQueue_.emplace_back(component);
}

void LifecycleRegistry::DestroyNow(GameObject* object) {
    MarkStructureChanged();
    DestroySubtree(object);
    auto& list = object->parent_ ? object->parent_->children_ : object->scene_->roots_;
    // Searched only after the callbacks have run, since they may have changed this list. An object
    // that is no longer in it is left alone.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& o) { return o.get() == object; });
    if (it != list.end()) list.erase(it);
}

void LifecycleRegistry::FlushDestroyed() {
    // Each batch is moved out first, because callbacks may queue more while it is walked; the loop
    // repeats until none are left. A component queued during the object loop below waits for the
    // next flush.
    while (!componentDestroyQueue_.empty()) {
        auto queue = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : queue) {
            Component* c = ref.get();
            if (!c) continue;
            Forget(c);
            if (c->awakened_) c->OnDestroy();
            // Tested again because OnDestroy may already have removed the component.
            if (ref) c->owner_->RemoveComponent(c);
        }
    }
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue) {
            if (GameObject* object = ref.get()) DestroyNow(object);
        }
    }
}

}  // namespace engine
