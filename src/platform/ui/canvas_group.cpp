/*
 * Works out how nested groups add up on an object. EffectOn collects the object and its parents,
 * then runs Combine from the root down, each result being what the next object inherits. The
 * setters bump the draw revision only on a real change.
 */
#include "platform/ui/canvas_group.hpp"

#include <vector>

#include "platform/game_object.hpp"
#include "platform/ui/set_if_changed.hpp"

namespace engine {

// Each of these changes the alpha or the tint of everything below.
void CanvasGroup::SetAlpha(float alpha) {
    if (SetIfChanged(alpha_, alpha)) DrawRevision::Bump();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (SetIfChanged(interactable_, interactable)) DrawRevision::Bump();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (SetIfChanged(ignoreParentGroups_, ignore)) DrawRevision::Bump();
}

CanvasGroup::Effect CanvasGroup::Combine(const GameObject& object, const Effect& inherited) {
    Effect effect = inherited;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        // Drops everything gathered so far, including from groups earlier on this same object.
        if (group->ignoreParentGroups_) effect = Effect{};
        // Alphas multiply, so 0.5 above and 0.5 here give 0.25.
        effect.alpha *= group->alpha_;
        effect.interactable = effect.interactable && group->interactable_;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
    }
    return effect;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
    Effect effect;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) effect = Combine(**it, effect);
    return effect;
}

}  // namespace engine
