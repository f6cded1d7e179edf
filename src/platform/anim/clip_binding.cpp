/*
 * Connects the curves of a clip to the objects and setters they drive, and applies their values at
 * a given time. A ClipBinding resolves paths and property names once, into target lists parallel
 * to the clip's curve lists. ClipBindings reuses a binding while it fits and makes a new one
 * otherwise, so paths are not searched for on every frame.
 */
#include "platform/anim/clip_binding.hpp"

#include <algorithm>

#include "platform/game_object.hpp"
#include "platform/log.hpp"

namespace engine {
namespace {

GameObject* Resolve(GameObject& root, const std::string& path, const AnimationClip& clip) {
    if (path.empty()) return &root;
    GameObject* found = root.FindChild(path);
    if (!found) {
        Log::Warning("Animation clip \"" + clip.name + "\": no object \"" + path + "\" under \"" + root.name() + "\"");
    }
    return found;
}

}  // namespace

ClipBinding::ClipBinding(GameObject& root, std::shared_ptr<const AnimationClip> clip)
    : clip_(std::move(clip)), root_(&root) {
    for (const auto& curves : clip_->transformCurves()) {
        // A null target is stored as well, so that target i keeps belonging to curve i.
        transformTargets_.emplace_back(Resolve(root, curves.path, *clip_));
    }
    for (const auto& curve : clip_->floatCurves()) {
        // A property missing now stays null in this binding even if it is registered later.
        const AnimatedFloatSetter* setter = FindAnimatedFloat(curve.property);
        if (!setter) {
            Log::Warning("Animation clip \"" + clip_->name + "\": no animated property \"" + curve.property + "\"");
        }
        floatTargets_.push_back({Ref<GameObject>(Resolve(root, curve.path, *clip_)), setter});
    }
}

bool ClipBinding::Fits(const GameObject& root, const AnimationClip& clip) const {
    // Comparing the sizes catches added curves: a clip bound with two paths no longer fits once it
    // has three. New keys on an existing curve need no new binding, since Sample reads them from
    // the clip. clip_ shares ownership, so the address compared cannot pass to another clip
    // meanwhile.
    return clip_.get() == &clip && root_.get() == &root && transformTargets_.size() == clip.transformCurves().size() &&
           floatTargets_.size() == clip.floatCurves().size();
}

void ClipBinding::Sample(float clipTime) const {
    const auto& transformCurves = clip_->transformCurves();
    for (std::size_t i = 0; i < transformCurves.size(); ++i) {
        GameObject* object = transformTargets_[i].get();
        // Only this target's curves are skipped; the others still play.
        if (!object) continue;
        const TransformCurves& curves = transformCurves[i];
        Transform& transform = object->transform();
        // A channel without keys must be left alone: evaluating an empty curve gives a default
        // value, which would overwrite what the object has.
        if (!curves.position.empty()) transform.SetLocalPosition(curves.position.Evaluate(clipTime));
        if (!curves.euler.empty()) {
            transform.SetLocalEulerAngles(curves.euler.Evaluate(clipTime));
        } else if (!curves.rotation.empty()) {
            transform.SetLocalRotation(curves.rotation.Evaluate(clipTime));
        }
        if (!curves.scale.empty()) transform.SetLocalScale(curves.scale.Evaluate(clipTime));
    }
    const auto& floatCurves = clip_->floatCurves();
    for (std::size_t i = 0; i < floatCurves.size(); ++i) {
        const FloatTarget& target = floatTargets_[i];
        GameObject* object = target.object.get();
        if (object && target.setter) (*target.setter)(*object, floatCurves[i].curve.Evaluate(clipTime));
    }
}

void ClipBindings::Sample(GameObject& root, const std::shared_ptr<const AnimationClip>& clip, float clipTime) {
    if (!clip) return;
    auto it = std::find_if(bindings_.begin(), bindings_.end(), [&](const auto& b) { return b.Fits(root, *clip); });
    if (it == bindings_.end()) {
        // A clip that gained curves since it was bound is bound again.
        std::erase_if(bindings_, [&](const auto& b) { return b.Is(*clip); });
        bindings_.emplace_back(root, clip);
        // Erasing and adding both invalidate the iterator, so it is set to the new last element.
        it = bindings_.end() - 1;
    }
    it->Sample(clipTime);
}

}  // namespace engine
