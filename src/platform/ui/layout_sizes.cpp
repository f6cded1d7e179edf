/*
 * Gathers what an object asks of its layout and picks the children a layout handles. Groups,
 * labels and images can only raise the sizes, and layout elements then overwrite them, so the
 * order of the loops matters. A group's share comes from its stored totals, which must have been
 * calculated for that axis beforehand.
 */
#include "platform/ui/layout_sizes.hpp"

#include <algorithm>

#include "platform/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/layout_group.hpp"

namespace engine {

LayoutSizes ComputeLayoutSizes(const RectTransform& rect, int axis) {
    const GameObject& object = *rect.gameObject();
    LayoutSizes sizes;
    for (const LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (!group->enabled()) continue;
        sizes.min = std::max(sizes.min, group->totalMinSize(axis));
        sizes.preferred = std::max(sizes.preferred, group->totalPreferredSize(axis));
        sizes.flexible = std::max(sizes.flexible, group->totalFlexibleSize(axis));
    }
    for (const Label* label : object.GetComponents<Label>()) {
        // The preferred height wraps at the current width, so the width has to be placed before
        // heights are asked.
        if (label->enabled()) sizes.preferred = std::max(sizes.preferred, axis == 0 ? label->preferredWidth() : label->preferredHeight());
    }
    for (const Image* image : object.GetComponents<Image>()) {
        // Sliced images contribute nothing here, so their sprite does not dictate a size.
        if (image->enabled() && image->sprite() && image->type() != ImageType::Sliced) {
            sizes.preferred = std::max(sizes.preferred, image->sprite()->nativeSize()[axis]);
        }
    }
    for (const LayoutElement* element : object.GetComponents<LayoutElement>()) {
        if (!element->enabled()) continue;
        const float min = axis == 0 ? element->minWidth() : element->minHeight();
        const float preferred = axis == 0 ? element->preferredWidth() : element->preferredHeight();
        const float flexible = axis == 0 ? element->flexibleWidth() : element->flexibleHeight();
        // Zero counts as set, and with several enabled elements the last one that sets a value
        // wins. A text 120 wide with a preferred width of 80 asks for 80, but a minimum of 100
        // lifts that to 100 below.
        if (min >= 0) sizes.min = min;
        if (preferred >= 0) sizes.preferred = preferred;
        if (flexible >= 0) sizes.flexible = flexible;
    }
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

// Call this only when a layout really uses the result: storing sizes that no layout acted on would
// make the next size check overlook a change.
LayoutSizes GetLayoutSizes(const RectTransform& rect, int axis) {
    const LayoutSizes sizes = ComputeLayoutSizes(rect, axis);
    rect.laidOutSizes_[axis] = sizes;
    rect.hasLaidOutSizes_[axis] = true;
    return sizes;
}

std::vector<RectTransform*> LayoutChildren(const GameObject& parent) {
    std::vector<RectTransform*> children;
    for (const auto& child : parent.children()) {
        RectTransform* rect = child->transform().rect();
        if (!child->activeSelf() || !rect) continue;
        const auto elements = child->GetComponents<LayoutElement>();
        // One enabled element that ignores layout is enough to leave the child out.
        const bool ignored = std::any_of(elements.begin(), elements.end(),
                                         [](const LayoutElement* e) { return e->enabled() && e->ignoreLayout(); });
        if (!ignored) children.push_back(rect);
    }
    return children;
}

}  // namespace engine
