#pragma once
// A game object: a named node of the scene tree with a transform, a tag,
// an active flag and components.

#include <memory>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/transform.hpp"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    explicit GameObject(std::string name);
    // Copying is barred because children and components hold raw pointers to this object's
    // address.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // Off: the game knows that no camera shows this object and its children (a
    // room nobody looks at). What moves there goes on in the frames that run,
    // but asks the loop for none.
    void SetInSight(bool inSight) { inSight_ = inSight; }
    // Active and in sight, itself and every parent: what moves here may be seen.
    bool inSight() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Re-parents this object; with worldPositionStays its world placement is kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t siblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A direct child by name, or a path of names separated by '/'.
    GameObject* FindChild(const std::string& path) const;
    // The first object of that name below this one, depth first, shown or not.
    GameObject* FindInChildren(const std::string& name) const;
    bool IsChildOf(const GameObject* ancestor) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Destroys the component; does nothing if it does not belong to this object.
    void RemoveComponent(Component* component);

    bool destroyPending() const { return destroyPending_; }
    bool IsLive() const;

private:
    friend class LifecycleRegistry;
    friend class ObjectFactory;
    friend class Scene;

    Component* Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
    void NotifyPlaceInTreeChanged(GameObject* previousParent);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool inSight_ = true;
    // No method of this class sets this flag, so only the friends above can.
    bool destroyPending_ = false;
    // Constructed with this before parent_, scene_ and the lists below are initialised, so the
    // Transform constructor must not read them.
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // The cast is sound because Attach returns the very component it was given. T must derive from
    // Component.
    return static_cast<T*>(Attach(std::move(component), HooksOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        // dynamic_cast also matches classes derived from T, so T may be a base or an interface;
        // the first in attachment order wins.
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    // Looks at the whole parent chain, so a search started below an inactive ancestor finds
    // nothing unless includeInactive is set.
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Depth first, with parents before their children and siblings in order, so the results follow
    // the tree from top to bottom.
    for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // Gathers every match in the subtree and then takes the first, so it costs a full walk even
    // when this object itself has one.
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

// Starts at this object, not its parent, and ignores active flags; the nearest match wins.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

// Defined here because it needs the complete GameObject. Before Attach sets owner_, as in a
// component's constructor, it gives null.
template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine
