#pragma once
// Placement of the kit's widgets by their centres, which is how its panels are drawn up.

#include "platform/component.hpp"
#include "platform/ui/rect_transform.hpp"

namespace adkit {

// Sizes the widget's rectangle and puts its centre at centre, measured from the anchor point of its parent.
inline void Place(engine::Component& widget, engine::Vec2 anchor, engine::Vec2 centre, engine::Vec2 size) {
    engine::RectTransform* rect = widget.gameObject()->transform().rect();
    rect->SetAnchor(anchor, {0.5f, 0.5f});
    rect->anchoredPosition = centre;
    rect->sizeDelta = size;
}

}  // namespace adkit
