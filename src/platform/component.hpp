#pragma once
// Components: the behaviour attached to game objects. The engine calls their
// lifecycle steps:
//   Awake      once, when the object is first active (creation step)
//   OnEnable   every time the component becomes enabled on an active object
//   Start      once, before the component's first frame step
//   Update / FixedUpdate (0.02 s of scaled time) / LateUpdate
//   OnDisable, OnDestroy, and the application's pause, focus and quit.
// A component derives from Behaviour<Self> so copies of templates copy it.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/object.hpp"
#include "platform/timed_task.hpp"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_), hooks_(other.hooks_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs the task's first step now; it ends when this object is deactivated or destroyed.
    TaskHandle StartTask(TimedTask task);
    void StopTask(TaskHandle handle);
    void StopAllTasks();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Called when the component is placed on its object (also on copies).
    virtual void Attached() {}
    // Called when the object moved to another parent or to another place among
    // its siblings (previousParent is then its parent still).
    virtual void OnPlaceInTreeChanged(GameObject* /*previousParent*/) {}
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Points references into the copied template at their copies.
    virtual void RemapReferences(const CloneContext& /*context*/) {}

    enum Hook : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };

private:
    friend class GameObject;
    friend class LifecycleRegistry;
    friend class ObjectFactory;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    std::uint8_t hooks_ = 0;
    bool awakened_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable called without a matching OnDisable
    bool startQueued_ = false;
};

template <class Derived, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// Which frame steps a component type overrides, so the engine calls only those.
template <class T>
constexpr std::uint8_t HooksOf() {
    std::uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) hooks |= Component::kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
        hooks |= Component::kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
        hooks |= Component::kLateUpdate;
    return hooks;
}

}  // namespace engine

// Component's templates need the complete GameObject.
#include "platform/game_object.hpp"
