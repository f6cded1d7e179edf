/*
 * Sets a rectangle's size along one axis from its layout sizes. Changing a fit, enabling or
 * disabling only marks the layout for rebuild; the resizing itself happens in SetLayout, one axis
 * per call.
 */
#include "platform/ui/content_size_fitter.hpp"

#include "platform/game_object.hpp"
#include "platform/ui/layout_sizes.hpp"
#include "platform/ui/layout_system.hpp"
#include "platform/ui/set_if_changed.hpp"

namespace engine {

void ContentSizeFitter::SettingsChanged() {
    if (RectTransform* rect = RectOf(*this)) LayoutSystem::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::SetHorizontalFit(FitMode fit) {
    if (SetIfChanged(horizontalFit_, fit)) SettingsChanged();
}

void ContentSizeFitter::SetVerticalFit(FitMode fit) {
    if (SetIfChanged(verticalFit_, fit)) SettingsChanged();
}

void ContentSizeFitter::SetLayout(int axis) {
    RectTransform* rect = gameObject()->transform().rect();
    const FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
    if (!rect || fit == FitMode::Unconstrained) return;
    const LayoutSizes sizes = GetLayoutSizes(*rect, axis);
    const float size = fit == FitMode::MinSize ? sizes.min : sizes.preferred;
    // The size along the axis with the anchors as they are.
    const float parentSize = rect->parentRect() ? rect->parentRect()->rect().size[axis] : 0;
    Vec2 sizeDelta = rect->sizeDelta();
    // Anchors that span part of the parent already give that much size, so only the rest goes into
    // sizeDelta: content 300 with anchors 0 to 0.5 in a parent of 400 gives 300 - 200 = 100.
    sizeDelta[axis] = size - (rect->anchorMax()[axis] - rect->anchorMin()[axis]) * parentSize;
    rect->SetSizeDelta(sizeDelta);
}

}  // namespace engine
