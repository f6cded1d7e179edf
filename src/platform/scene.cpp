/*
 * Builds and searches a scene's object tree, in which the scene owns its roots and each parent
 * owns its children.
 */
#include "platform/scene.hpp"

#include "platform/engine.hpp"
#include "platform/lifecycle_registry.hpp"

namespace engine {

Scene::~Scene() { roots_.clear(); }

GameObject* Scene::CreateObject(const std::string& name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(name);
    GameObject* raw = object.get();
    // The parent's scene wins over the one the call was made on.
    raw->scene_ = parent ? parent->scene_ : this;
    raw->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    if (Engine::HasCurrent()) Engine::Current().lifecycle().MarkStructureChanged();
    return raw;
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (const auto& root : roots_) {
        // Children are not searched; among duplicates the earliest root wins.
        if (root->name() == name) return root.get();
    }
    return nullptr;
}

}  // namespace engine
