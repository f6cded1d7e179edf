#pragma once
// The objects and properties that a clip's curves drive under one animated
// object, looked up once per clip and then sampled every frame. Copies of a
// player bind afresh (their children are other objects).

#include <memory>
#include <vector>

#include "platform/anim/animated_property.hpp"
#include "platform/anim/animation_clip.hpp"
#include "platform/object.hpp"

namespace engine {

class GameObject;

class ClipBinding {
public:
    ClipBinding(GameObject& root, std::shared_ptr<const AnimationClip> clip);

    bool Is(const AnimationClip& clip) const { return clip_.get() == &clip; }
    // Still right for this object and clip (the clip may have gained curves since).
    bool Fits(const GameObject& root, const AnimationClip& clip) const;
    // Poses the bound objects at this time of the clip.
    void Sample(float clipTime) const;

private:
    struct FloatTarget {
        Ref<GameObject> object;
        const AnimatedFloatSetter* setter = nullptr;
    };

    std::shared_ptr<const AnimationClip> clip_;
    Ref<GameObject> root_;
    std::vector<Ref<GameObject>> transformTargets_;
    std::vector<FloatTarget> floatTargets_;
};

class ClipBindings {
public:
    ClipBindings() = default;
    ClipBindings(const ClipBindings&) {}
    ClipBindings& operator=(const ClipBindings&) {
        Clear();
        return *this;
    }

    void Clear() { bindings_.clear(); }
    // Samples the clip on root at this clip time, binding it on first use.
    void Sample(GameObject& root, const std::shared_ptr<const AnimationClip>& clip, float clipTime);

private:
    std::vector<ClipBinding> bindings_;
};

}  // namespace engine
