/*
 * Static entry points that forward to LayoutSystem; a null root, or a flush without a current
 * system, does nothing.
 */
#include "platform/ui/layout_rebuilder.hpp"

#include "platform/ui/layout_system.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root) LayoutSystem::RebuildNow(*root);
}

void LayoutRebuilder::RebuildChangedLayouts() {
    if (LayoutSystem* layouts = LayoutSystem::current()) layouts->RebuildDirty();
}

}  // namespace engine
