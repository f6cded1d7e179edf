#pragma once
// Fades and disables a whole subtree: alpha multiplies every graphic below,
// interactable off makes the selectables below non-interactable, and
// blocksRaycasts off lets the pointer pass through the subtree.

#include "platform/component.hpp"

namespace engine {

class CanvasGroup : public Behaviour<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the groups on an object and above it do to it.
    static Effect EffectOn(const GameObject& object);
    // Adds this object's own groups to what is inherited from above.
    static Effect Combine(const GameObject& object, const Effect& inherited);
};

}  // namespace engine
