/*
 * Passes an element's changes on to LayoutSystem by two routes. A changed size only queues a
 * comparison for the next flush, so a value that leaves the resulting sizes alone need not cause a
 * rebuild. Switching the element or its ignore flag marks the layouts directly.
 */
#include "platform/ui/layout_element.hpp"

#include "platform/game_object.hpp"
#include "platform/ui/layout_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/set_if_changed.hpp"

namespace engine {

// Turning the element on or off can change the sizes and whether it is laid out at all.
void LayoutElement::OnEnable() { MarkParentLayout(); }
void LayoutElement::OnDisable() { MarkParentLayout(); }

// The computed sizes do not include this flag, so a size check would miss the change.
void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (SetIfChanged(ignoreLayout_, ignore)) MarkParentLayout();
}

void LayoutElement::SetMinWidth(float width) {
    if (SetIfChanged(minWidth_, width)) SizesChanged();
}

void LayoutElement::SetMinHeight(float height) {
    if (SetIfChanged(minHeight_, height)) SizesChanged();
}

void LayoutElement::SetPreferredWidth(float width) {
    if (SetIfChanged(preferredWidth_, width)) SizesChanged();
}

void LayoutElement::SetPreferredHeight(float height) {
    if (SetIfChanged(preferredHeight_, height)) SizesChanged();
}

void LayoutElement::SetFlexibleWidth(float width) {
    if (SetIfChanged(flexibleWidth_, width)) SizesChanged();
}

void LayoutElement::SetFlexibleHeight(float height) {
    if (SetIfChanged(flexibleHeight_, height)) SizesChanged();
}

void LayoutElement::SizesChanged() {
    if (RectTransform* rect = RectOf(*this)) LayoutSystem::MarkSizesChanged(*rect);
}

// The own rectangle is marked as well, for a group or fitter on this same object when the parent
// belongs to no layout.
void LayoutElement::MarkParentLayout() {
    GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
    if (RectTransform* rect = parent ? parent->transform().rect() : nullptr) LayoutSystem::MarkLayoutForRebuild(*rect);
    if (RectTransform* own = RectOf(*this)) LayoutSystem::MarkLayoutForRebuild(*own);
}

}  // namespace engine
