#include "platform/ui/ui_tree.hpp"

#include <algorithm>

#include "platform/ui/rect_mask.hpp"

namespace engine {
namespace {

void Visit(GameObject* object, UiNode node, const std::function<void(const UiNode&)>& visit) {
    if (!object->activeSelf()) return;
    node.object = object;
    node.localToWorld = node.localToWorld * object->transform().LocalMatrix();
    node.group = CanvasGroup::Combine(*object, node.group);
    for (const RectMask2D* mask : object->GetComponents<RectMask2D>()) {
        if (!mask->enabled()) continue;
        node.clip = node.clip ? Intersect(*node.clip, mask->ClipRect()) : mask->ClipRect();
    }
    visit(node);
    for (std::size_t i = 0; i < object->childCount(); ++i) Visit(object->GetChild(i), node, visit);
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(const Engine& engine) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
        if (canvas->enabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void VisitUiTrees(const Engine& engine, const std::function<void(const UiNode&)>& visit) {
    for (Canvas* canvas : CanvasesInDrawOrder(engine)) {
        UiNode root;
        root.canvas = canvas;
        // Groups above the canvas object still count.
        if (GameObject* parent = canvas->gameObject()->parent()) {
            root.group = CanvasGroup::EffectOn(*parent);
            root.localToWorld = parent->transform().LocalToWorld();
        }
        Visit(canvas->gameObject(), root, visit);
    }
}

}  // namespace engine
