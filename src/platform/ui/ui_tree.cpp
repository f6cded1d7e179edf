#include "platform/ui/ui_tree.hpp"

#include <algorithm>

#include "platform/ui/canvas_system.hpp"
#include "platform/ui/on_top_in_panel.hpp"
#include "platform/ui/rect_mask.hpp"

namespace engine {
namespace {

// Subtrees lifted over the rest of their top-level panel, with what lies above them.
using Lifted = std::vector<std::pair<GameObject*, UiNode>>;

bool LiftedOverPanel(const GameObject& object) {
    const auto* lift = object.GetComponent<OnTopInPanel>();
    return lift && lift->enabled();
}

// The node of an object below the node of its parent.
UiNode Enter(GameObject* object, UiNode node) {
    node.object = object;
    node.localToWorld = node.localToWorld * object->transform().LocalMatrix();
    node.group = CanvasGroup::Combine(*object, node.group);
    for (const RectMask2D* mask : object->GetComponents<RectMask2D>()) {
        if (!mask->enabled()) continue;
        node.clip = node.clip ? Intersect(*node.clip, mask->ClipRect()) : mask->ClipRect();
    }
    return node;
}

// Collects the lifted subtrees into lifted when given; walks them in place when not.
void Visit(GameObject* object, const UiNode& above, const std::function<void(const UiNode&)>& visit, Lifted* lifted) {
    if (!object->activeSelf()) return;
    if (lifted && LiftedOverPanel(*object)) {
        lifted->emplace_back(object, above);
        return;
    }
    const UiNode node = Enter(object, above);
    visit(node);
    for (std::size_t i = 0; i < object->childCount(); ++i) Visit(object->GetChild(i), node, visit, lifted);
}

// The canvas object, then each top-level panel followed by what it lifts.
void VisitCanvas(GameObject* canvas, const UiNode& above, const std::function<void(const UiNode&)>& visit) {
    if (!canvas->activeSelf()) return;
    const UiNode node = Enter(canvas, above);
    visit(node);
    Lifted lifted;
    for (std::size_t i = 0; i < canvas->childCount(); ++i) {
        lifted.clear();
        Visit(canvas->GetChild(i), node, visit, &lifted);
        for (const auto& [object, parentNode] : lifted) Visit(object, parentNode, visit, nullptr);
    }
}

}  // namespace

namespace {

// Where an object stands in the tree: its scene, then its sibling indices from the root.
std::vector<std::size_t> TreePosition(const Engine& engine, const GameObject* object) {
    // Collected from the object upwards, then reversed: sibling 2 under root 0 of scene 1 gives
    // {1, 0, 2}. A scene that is not in the engine's list gets the list's size as its index and
    // sorts last.
    std::vector<std::size_t> path;
    for (const GameObject* o = object; o; o = o->parent()) path.push_back(o->siblingIndex());
    const auto scenes = engine.scenes();
    path.push_back(static_cast<std::size_t>(std::find(scenes.begin(), scenes.end(), object->scene()) - scenes.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(const Engine& engine) {
    std::vector<std::pair<std::vector<std::size_t>, Canvas*>> ordered;
    if (auto* system = engine.GetSystem<CanvasSystem>()) {
        for (Canvas* canvas : system->canvases()) {
            if (canvas->isRootCanvas()) ordered.emplace_back(TreePosition(engine, canvas->gameObject()), canvas);
        }
    }
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (a.second->sortingOrder() != b.second->sortingOrder())
            return a.second->sortingOrder() < b.second->sortingOrder();
        // Paths compare element by element, and a path that begins another sorts first, so a
        // parent comes before its descendants.
        return a.first < b.first;
    });
    std::vector<Canvas*> canvases;
    for (auto& [position, canvas] : ordered) canvases.push_back(canvas);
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
        VisitCanvas(canvas->gameObject(), root, visit);
    }
}

}  // namespace engine
