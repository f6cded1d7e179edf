/*
 * Measures children into totals, then turns the totals into child rectangles, one axis at a time.
 * CalculateLayout has to run for an axis before SetLayout, which reads the stored totals along the
 * stacking direction; across it, each child is fitted to the rectangle by itself. Both get child
 * sizes from SizesOf, so measuring and placing treat uncontrolled and force-expanded children
 * alike.
 */
#include "platform/ui/layout_group.hpp"

#include <algorithm>

#include "platform/game_object.hpp"
#include "platform/ui/layout_sizes.hpp"
#include "platform/ui/layout_system.hpp"
#include "platform/ui/set_if_changed.hpp"

namespace engine {
namespace {

// Anchors the child to the parent's left (x) or top (y) edge and places it pos from there.
void PlaceChild(RectTransform& child, int axis, float pos, float size) {
    const float edgeAnchor = axis == 0 ? 0.0f : 1.0f;
    Vec2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax(), sizeDelta = child.sizeDelta();
    Vec2 position = child.anchoredPosition();
    anchorMin[axis] = anchorMax[axis] = edgeAnchor;
    sizeDelta[axis] = size;
    // Turns the distance from the edge into a pivot position; y is negated because it grows
    // upwards from the top anchor. With pos 10, size 40 and pivot 0.5, x becomes 30 and y becomes
    // -30.
    position[axis] = axis == 0 ? pos + size * child.pivot().x : -pos - size * (1 - child.pivot().y);
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(position);
}

}  // namespace

void LayoutGroup::SettingsChanged() {
    if (RectTransform* rect = RectOf(*this)) LayoutSystem::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    if (SetIfChanged(padding_, padding)) SettingsChanged();
}

void LayoutGroup::SetSpacing(float spacing) {
    if (SetIfChanged(spacing_, spacing)) SettingsChanged();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (SetIfChanged(childAlignment_, alignment)) SettingsChanged();
}

void LayoutGroup::SetChildControlWidth(bool control) {
    if (SetIfChanged(childControlWidth_, control)) SettingsChanged();
}

void LayoutGroup::SetChildControlHeight(bool control) {
    if (SetIfChanged(childControlHeight_, control)) SettingsChanged();
}

void LayoutGroup::SetChildForceExpandWidth(bool expand) {
    if (SetIfChanged(childForceExpandWidth_, expand)) SettingsChanged();
}

void LayoutGroup::SetChildForceExpandHeight(bool expand) {
    if (SetIfChanged(childForceExpandHeight_, expand)) SettingsChanged();
}

float LayoutGroup::Alignment(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFractionFromTop(childAlignment_);
}

LayoutGroup::ChildSizes LayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    ChildSizes sizes;
    // An uncontrolled child reports its current size as both minimum and preferred, so its slot
    // never gets smaller than the child. The controlled path also makes the child remember its
    // sizes for later size checks.
    if (controls(axis)) {
        const LayoutSizes s = GetLayoutSizes(child, axis);
        sizes = {s.min, s.preferred, s.flexible};
    } else {
        sizes.min = sizes.preferred = child.rect().size[axis];
    }
    if (expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LayoutGroup::CalculateLayout(int axis) {
    const float pad = paddingAlong(axis);
    // True when children are not stacked along this axis, as for the width of a vertical group.
    // The largest child then decides the totals instead of the sum.
    const bool acrossAxis = isVertical() != (axis == 1);
    Totals totals{pad, pad, 0};
    const auto children = LayoutChildren(*gameObject());
    for (const RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        if (acrossAxis) {
            totals.min = std::max(totals.min, s.min + pad);
            totals.preferred = std::max(totals.preferred, s.preferred + pad);
            totals.flexible = std::max(totals.flexible, s.flexible);
        } else {
            totals.min += s.min + spacing_;
            totals.preferred += s.preferred + spacing_;
            totals.flexible += s.flexible;
        }
    }
    // The loop added a gap after each child, so the last one is taken back; an empty group keeps
    // its bare padding. Three children of minimum 20 with spacing 5 and padding 10 give 10 + 75 -
    // 5 = 80.
    if (!acrossAxis && !children.empty()) {
        totals.min -= spacing_;
        totals.preferred -= spacing_;
    }
    // SetLayout divides by preferred minus min, which must not be negative.
    totals.preferred = std::max(totals.min, totals.preferred);
    totals_[axis] = totals;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* own = gameObject()->transform().rect();
    const float available = own ? own->rect().size[axis] : 0;
    // In a width of 200 with padding 10 on each side, a block of 100 leaves 80; centred, it starts
    // at 10 + 40 = 50. A block that does not fit gives a negative surplus and spills over
    // according to the alignment.
    const float surplus = available - (requiredSpaceWithoutPadding + paddingAlong(axis));
    return (axis == 0 ? padding_.left : padding_.top) + surplus * Alignment(axis);
}

void LayoutGroup::SetLayout(int axis) {
    const RectTransform* own = gameObject()->transform().rect();
    if (!own) return;
    const float size = own->rect().size[axis];
    const bool acrossAxis = isVertical() != (axis == 1);
    const auto children = LayoutChildren(*gameObject());
    if (acrossAxis) {
        const float inner = size - paddingAlong(axis);
        for (RectTransform* child : children) {
            const ChildSizes s = SizesOf(*child, axis);
            // The child gets the inner size but never less than its minimum, and more than its
            // preferred size only if flexible. For minimum 50 and preferred 120, an inner size of
            // 180 gives 120, or 180 when flexible; an inner size of 30 gives 50.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred);
            const float start = StartOffset(axis, required);
            if (controls(axis)) {
                PlaceChild(*child, axis, start, required);
            } else {
                const float current = child->rect().size[axis];
                PlaceChild(*child, axis, start + (required - current) * Alignment(axis), current);
            }
        }
        return;
    }
    const Totals& totals = totals_[axis];
    float pos = axis == 0 ? padding_.left : padding_.top;
    float flexibleShare = 0;
    const float surplus = size - totals.preferred;
    // Room beyond the preferred total either moves the whole block by its alignment or, if some
    // child is flexible, is shared out. A surplus of 100 over a flexible total of 2 adds 50 per
    // unit.
    if (surplus > 0) {
        if (totals.flexible == 0) {
            pos = StartOffset(axis, totals.preferred - paddingAlong(axis));
        } else {
            flexibleShare = surplus / totals.flexible;
        }
    }
    float minToPreferred = 0;
    // How far children grow from minimum to preferred: totals of 100 and 200 in a size of 150 give
    // 0.5. Equal totals would divide by zero, and below the minimum the clamp holds children at
    // their minimum, so they overflow.
    if (totals.min != totals.preferred) minToPreferred = std::clamp((size - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleShare;
        if (controls(axis)) {
            PlaceChild(*child, axis, pos, childSize);
        } else {
            const float current = child->rect().size[axis];
            PlaceChild(*child, axis, pos + (childSize - current) * Alignment(axis), current);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // shift the ones after it.
        pos += childSize + spacing_;
    }
}

}  // namespace engine
