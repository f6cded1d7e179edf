/*
 * Creates named objects and copies template trees into a scene. A copy is first built detached,
 * while a context records which original became which copy; references are then redirected through
 * that context. Activation comes last, once parent and scene are set.
 */
#include "platform/object_factory.hpp"

#include <functional>

#include "platform/lifecycle_registry.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"

namespace engine {

GameObject* ObjectFactory::Create(const std::string& name, GameObject* parent) {
    return scenes_.SceneFor(parent).CreateObject(name, parent);
}

std::unique_ptr<GameObject> ObjectFactory::CloneTree(const GameObject& original, CloneContext& context,
                                                     std::vector<Component*>& clones) const {
    auto copy = std::make_unique<GameObject>(original.name_);
    context.Map(&original, copy.get());
    copy->tag_ = original.tag_;
    copy->activeSelf_ = original.activeSelf_;
    copy->inSight_ = original.inSight_;
    copy->transform_.CopyLocalFrom(original.transform_);
    for (const auto& c : original.components_) {
        auto cloned = c->Clone();
        context.Map(c.get(), cloned.get());
        cloned->owner_ = copy.get();
        // AddComponent derives the hooks from the static type, which is not known here, so they
        // are carried over.
        cloned->hooks_ = c->hooks_;
        clones.push_back(cloned.get());
        copy->components_.push_back(std::move(cloned));
        copy->components_.back()->Attached();
    }
    for (const auto& child : original.children_) {
        auto childCopy = CloneTree(*child, context, clones);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

GameObject* ObjectFactory::Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate was given no template");
        return nullptr;
    }
    CloneContext context;
    std::vector<Component*> clones;
    auto copy = CloneTree(*original, context, clones);
    // Needs the finished map, since a component may refer to an object cloned after it. References
    // to targets outside the template stay as they are.
    for (auto* c : clones) c->RemapReferences(context);

    Scene& scene = scenes_.SceneFor(parent);
    GameObject* raw = copy.get();
    std::function<void(GameObject*)> assign = [&](GameObject* o) {
        o->scene_ = &scene;
        for (auto& child : o->children_) assign(child.get());
    };
    assign(raw);
    raw->parent_ = parent;
    (parent ? parent->children_ : scene.roots_).push_back(std::move(copy));
    // Runs after parenting, so the world placement is set under the new parent. Scale keeps its
    // copied local value.
    if (worldPositionStays) {
        raw->transform_.SetPosition(original->transform_.position());
        raw->transform_.SetRotation(original->transform_.rotation());
    }
    lifecycle_.MarkStructureChanged();
    // A copy under an inactive parent is linked in but not activated here.
    if (scene.live() && raw->activeInHierarchy()) lifecycle_.Activate(raw);
    return raw;
}

}  // namespace engine
