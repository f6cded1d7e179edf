#include "platform/ui/layout_rebuilder.hpp"

#include "platform/engine.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/layout_system.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine {
namespace {

void Calculate(GameObject& object, int axis) {
    if (!object.activeSelf()) return;
    for (std::size_t i = 0; i < object.childCount(); ++i) Calculate(*object.GetChild(i), axis);
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->enabled()) group->CalculateLayout(axis);
    }
}

void Place(GameObject& object, int axis) {
    if (!object.activeSelf()) return;
    // The object's own size first, then its children in it.
    for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>()) {
        if (fitter->enabled()) fitter->SetLayout(axis);
    }
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->enabled()) group->SetLayout(axis);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) Place(*object.GetChild(i), axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject()) return;
    GameObject& object = *root->gameObject();
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(object, axis);
        Place(object, axis);
    }
}

void LayoutRebuilder::RebuildChangedLayouts() {
    if (!Engine::HasCurrent()) return;
    if (auto* layouts = Engine::Current().GetSystem<LayoutSystem>()) layouts->RebuildChanged();
}

}  // namespace engine
