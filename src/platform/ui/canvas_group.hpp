#pragma once
// Fades and disables a whole subtree: alpha multiplies every graphic below,
// interactable off makes the selectables below non-interactable, and
// blocksRaycasts off lets the pointer pass through the subtree.

#include "platform/component.hpp"
#include "platform/draw_revision.hpp"

namespace engine {

class CanvasGroup : public Behaviour<CanvasGroup> {
public:
    bool blocksRaycasts = true;

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore);

    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the groups on an object and above it do to it.
    static Effect EffectOn(const GameObject& object);
    // Adds this object's own groups to what is inherited from above.
    static Effect Combine(const GameObject& object, const Effect& inherited);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
