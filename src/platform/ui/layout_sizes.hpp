#pragma once
// The sizes an object asks of a layout along one axis (0 width, 1 height):
// from its layout group, label (text size) or image (sprite size), the
// largest of them, with a LayoutElement's set values taking precedence.

#include <vector>

#include "platform/ui/rect_transform.hpp"

namespace engine {

// The sizes as a layout reads them; the rectangle remembers them, so a later
// change can tell whether its layout has to run again.
LayoutSizes GetLayoutSizes(const RectTransform& rect, int axis);
// The same, without remembering.
LayoutSizes ComputeLayoutSizes(const RectTransform& rect, int axis);
// Active children with a rectangle that do not ignore layout, in order.
std::vector<RectTransform*> LayoutChildren(const GameObject& parent);

}  // namespace engine
