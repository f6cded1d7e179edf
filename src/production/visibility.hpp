#pragma once
// Showing and hiding rows, panels and labels by activating their objects;
// missing scene objects are skipped.

#include "platform/game_object.hpp"

namespace production {

inline void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

inline void SetShown(engine::Component* component, bool shown) {
    if (component) SetShown(component->gameObject(), shown);
}

}  // namespace production
