#pragma once
// Placing a made UI object: anchor and pivot at the same point of the parent,
// offset by position, at a size.

#include "platform/ui/rect_transform.hpp"

namespace scenes {

template <class Component>
Component* Place(Component* component, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    auto* rect = component->transform().rect();
    rect->SetAnchor(anchor, anchor);
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return component;
}

}  // namespace scenes
