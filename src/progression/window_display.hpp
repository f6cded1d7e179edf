#pragma once
// Showing and hiding the reward screens' windows: most by activating their
// object, a few (the speed window, the store) by scaling them to 1 or 0.
// Missing scene objects are skipped. A window on the window stack is told
// when its scale shows or hides it (activation the stack sees by itself).

#include "platform/game_object.hpp"
#include "platform/ui/window_stack.hpp"

namespace progression {

inline void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) { SetShown(object.get(), shown); }

inline bool IsShown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

inline void SetShownByScale(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) engine::SetShownByScale(*object, shown);
}

inline bool IsShownByScale(const engine::Ref<engine::GameObject>& object) {
    return object && object->transform().localScale().x > 0;
}

}  // namespace progression
