#pragma once
// The sizes an object asks of a layout along one axis (0 width, 1 height):
// from its layout group, label (text size) or image (sprite size), the
// largest of them, with a LayoutElement's set values taking precedence.

#include <vector>

#include "platform/ui/rect_transform.hpp"

namespace engine {

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

LayoutSizes GetLayoutSizes(const RectTransform& rect, int axis);
// Active children with a rectangle that do not ignore layout, in order.
std::vector<RectTransform*> LayoutChildren(const GameObject& parent);

}  // namespace engine
