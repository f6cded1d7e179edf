#include "platform/ui/canvas_group.hpp"

#include <vector>

#include "platform/game_object.hpp"

namespace engine {

CanvasGroup::Effect CanvasGroup::Combine(const GameObject& object, const Effect& inherited) {
    Effect effect = inherited;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        if (group->ignoreParentGroups) effect = Effect{};
        effect.alpha *= group->alpha;
        effect.interactable = effect.interactable && group->interactable;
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
