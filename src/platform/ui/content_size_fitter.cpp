#include "platform/ui/content_size_fitter.hpp"

#include "platform/game_object.hpp"
#include "platform/ui/layout_sizes.hpp"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
    RectTransform* rect = gameObject()->transform().rect();
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (!rect || fit == FitMode::Unconstrained) return;
    const LayoutSizes sizes = GetLayoutSizes(*rect, axis);
    const float size = fit == FitMode::MinSize ? sizes.min : sizes.preferred;
    // The size along the axis with the anchors as they are.
    const float parentSize = rect->parentRect() ? rect->parentRect()->rect().size[axis] : 0;
    rect->sizeDelta[axis] = size - (rect->anchorMax[axis] - rect->anchorMin[axis]) * parentSize;
}

}  // namespace engine
