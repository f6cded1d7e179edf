/*
 * Keeps the tree of game objects, in which the parent's child list, or the scene's root list for
 * an object without a parent, owns the object. Operations that change the tree mark the structure
 * as changed on the current engine. Those that can switch an object on or off compare its
 * effective state before and after, and ask the lifecycle registry to activate or deactivate it
 * only if that state changed in a live scene.
 */
#include "platform/game_object.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/lifecycle_registry.hpp"
#include "platform/scene.hpp"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
    // Children first, then components, so nothing points at a half-gone parent.
    children_.clear();
    components_.clear();
}

// Worked out by walking up on each call, so switching an ancestor needs no flags updated below it.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

// An inactive object is out of sight too, but inSight_ does not affect activeInHierarchy.
bool GameObject::inSight() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_ || !o->inSight_) return false;
    }
    return true;
}

bool GameObject::IsLive() const { return scene_ && scene_->live(); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool before = activeInHierarchy();
    activeSelf_ = active;
    const bool after = activeInHierarchy();
    if (Engine::HasCurrent()) Engine::Current().lifecycle().MarkStructureChanged();
    // Under an inactive parent both readings are false, so only the flag is kept; it counts once
    // the ancestors are active.
    if (before == after || !IsLive()) return;
    if (after) {
        Engine::Current().lifecycle().Activate(this);
    } else {
        Engine::Current().lifecycle().Deactivate(this);
    }
}

namespace {

// This free function cannot reach the private scene_, so the caller passes in a lambda written
// inside a member function, which can.
void SetSceneRecursive(GameObject* object, Scene* scene, void (*assign)(GameObject*, Scene*)) {
    assign(object, scene);
    for (const auto& child : object->children()) SetSceneRecursive(child.get(), scene, assign);
}

}  // namespace

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // Moving an object under itself or its own descendant would make a cycle that owns itself and
    // hangs from no root. A null parent makes the object a root of its present scene; an object
    // without a parent must already be in a scene.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read before the relink, since world values depend on the parent.
    const Vec3 worldPos = transform_.position();
    const Quat worldRot = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();
    const bool wasActive = activeInHierarchy();
    const bool wasLive = IsLive();
    GameObject* previousParent = parent_;

    // Take ownership out of the old owner.
    std::unique_ptr<GameObject> self;
    auto& oldList = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = oldList.begin(); it != oldList.end(); ++it) {
        if (it->get() == this) {
            // Moved out before the erase, which would otherwise delete this object in the middle
            // of its own call.
            self = std::move(*it);
            oldList.erase(it);
            break;
        }
    }
    Scene* newScene = parent ? parent->scene_ : scene_;
    parent_ = parent;
    (parent ? parent->children_ : newScene->roots_).push_back(std::move(self));
    if (newScene != scene_) {
        // The whole subtree is updated because IsLive reads each object's own scene_, not that of
        // its root.
        SetSceneRecursive(this, newScene, [](GameObject* o, Scene* s) { o->scene_ = s; });
    }

    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        const Vec3 parentScale = parent ? parent->transform_.lossyScale() : Vec3(1);
        // Divides by the parent's size and then restores its sign: a world scale of 6 under a
        // parent of -2 gives 6 / 2 * -1 = -3. The floor of 1e-6 avoids a division by zero; an axis
        // where the parent's scale is 0 ends up 0.
        transform_.SetLocalScale(worldScale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) * glm::sign(parentScale));
    }

    const bool isActive = activeInHierarchy();
    const bool isLive = IsLive();
    if (Engine::HasCurrent()) Engine::Current().lifecycle().MarkStructureChanged();
    // At most one of these two calls runs, and neither does when the object was live and active
    // before and still is, so a plain move does not activate it again.
    if (isLive && isActive && (!wasActive || !wasLive)) Engine::Current().lifecycle().Activate(this);
    if (wasLive && wasActive && (!isActive || !isLive)) Engine::Current().lifecycle().Deactivate(this);
    NotifyPlaceInTreeChanged(previousParent);
}

void GameObject::NotifyPlaceInTreeChanged(GameObject* previousParent) {
    // By index, because a component may attach another one in its callback, which can invalidate
    // iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnPlaceInTreeChanged(previousParent);
}

std::size_t GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return i;
    }
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    if (!parent_ && !scene_) return;
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const std::size_t current = siblingIndex();
    auto self = std::move(list[current]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(current));
    // The index counts positions with this object taken out: in A, B, C, moving A to 1 gives B, A,
    // C. Larger values are cut to the end of the list.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    if (Engine::HasCurrent()) Engine::Current().lifecycle().MarkStructureChanged();
    // Passing the present parent as the previous one tells components that only the order changed.
    if (index != current) NotifyPlaceInTreeChanged(parent_);
}

// The cast gives the largest index there is, which SetSiblingIndex cuts to the end.
void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

GameObject* GameObject::FindChild(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name_ != head) continue;
        if (slash == std::string::npos) return child.get();
        // A miss here goes on to the next child of the same name, so "Panel/Button" is found even
        // if only the second Panel has a Button.
        if (auto* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindInChildren(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        // Depth first: a match deep inside the first child wins over a second child that has the
        // name itself.
        if (auto* found = child->FindInChildren(name)) return found;
    }
    return nullptr;
}

// An object does not count as its own child, which is why SetParent tests for itself separately.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

Component* GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
    Component* raw = component.get();
    raw->owner_ = this;
    raw->hooks_ = hooks;
    components_.push_back(std::move(component));
    // Runs once the owner is set and the component is in the list, so it can already reach its
    // object.
    raw->Attached();
    if (Engine::HasCurrent()) Engine::Current().lifecycle().MarkStructureChanged();
    if (IsLive()) Engine::Current().lifecycle().ComponentAdded(raw);
    return raw;
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    if (Engine::HasCurrent()) {
        // The registry lets go of the component first, because the erase below deletes it at once.
        Engine::Current().lifecycle().Forget(component);
        Engine::Current().lifecycle().MarkStructureChanged();
    }
    components_.erase(it);
}

}  // namespace engine
