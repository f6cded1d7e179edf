#pragma once
// The engine's bookkeeping of component lifecycles: who waits for Start, who
// runs Update, FixedUpdate and LateUpdate, and what is destroyed at the end of
// the frame. It also counts changes of the object tree.
//
// Internal to the engine: game code reaches it only through GameObject,
// Component and the Engine facade.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/draw_revision.hpp"
#include "platform/object.hpp"

namespace engine {

class Component;
class GameObject;
class Scene;
class TaskScheduler;

class LifecycleRegistry {
public:
    explicit LifecycleRegistry(TaskScheduler& tasks) : tasks_(tasks) {}
    LifecycleRegistry(const LifecycleRegistry&) = delete;
    LifecycleRegistry& operator=(const LifecycleRegistry&) = delete;

    // --- Tree events (from GameObject, Component and the scene manager) ---
    // Awake and OnEnable for every component of the subtree that is now active.
    void Activate(GameObject* object);
    // OnDisable and the end of their timed tasks for every component of the subtree.
    void Deactivate(GameObject* object);
    void ComponentAdded(Component* component);
    void SetComponentEnabled(Component* component, bool enabled);
    // Out of every list, its timed tasks ended (the component is being removed).
    void Forget(Component* component);
    // OnDisable and OnDestroy through the subtree, at once.
    void DestroySubtree(GameObject* object);

    // Every created (awake) component on an active object under the roots, in
    // tree order; collected first, so `fn` may create or destroy components.
    void ForEachCreated(const std::vector<GameObject*>& roots, const std::function<void(Component*)>& fn);

    // --- Deferred destruction ---
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void FlushDestroyed();

    // --- Frame steps ---
    void RunPendingStarts();
    bool hasPendingStarts() const { return !pendingStarts_.empty(); }
    void RunUpdates();
    void RunFixedUpdates();
    void RunLateUpdates();

    std::uint64_t structureRevision() const { return structureRevision_; }
    void MarkStructureChanged() {
        ++structureRevision_;
        DrawRevision::Bump();
    }

private:
    struct UpdateList {
        std::vector<Component*> items;
        bool dirty = false;
        void Add(Component* c) { items.push_back(c); }
        void Remove(Component* c);
        void Compact();
    };

    void Enable(Component* c);
    void Disable(Component* c);
    void RunList(UpdateList& list, void (Component::*step)());
    void DestroyNow(GameObject* object);

    TaskScheduler& tasks_;
    UpdateList updates_, fixedUpdates_, lateUpdates_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::uint64_t structureRevision_ = 0;
};

}  // namespace engine
