/*
 * Sorts the root canvases and walks each one's tree, handing the visitor the matrix, group effect
 * and clip gathered from the ancestors. The canvases come from the CanvasSystem, so without one
 * nothing is visited.
 */
#include "platform/ui/ui_tree.hpp"

#include <algorithm>

#include "platform/ui/canvas_system.hpp"
#include "platform/ui/rect_mask.hpp"

namespace engine {
namespace {

// The node is taken by value, so what one child adds to it does not reach its siblings. An
// inactive object ends the walk for its whole subtree.
void Visit(GameObject* object, UiNode node, const std::function<void(const UiNode&)>& visit) {
    if (!object->activeSelf()) return;
    node.object = object;
    node.localToWorld = node.localToWorld * object->transform().LocalMatrix();
    node.group = CanvasGroup::Combine(*object, node.group);
    for (const RectMask2D* mask : object->GetComponents<RectMask2D>()) {
        if (!mask->enabled()) continue;
        // Nested masks can only narrow the clip. This happens before the visit, so a mask also
        // clips the graphics on its own object.
        node.clip = node.clip ? Intersect(*node.clip, mask->ClipRect()) : mask->ClipRect();
    }
    visit(node);
    for (std::size_t i = 0; i < object->childCount(); ++i) Visit(object->GetChild(i), node, visit);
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
            // The seed stops at the parent because Visit multiplies in the canvas object's own
            // matrix.
            root.localToWorld = parent->transform().LocalToWorld();
        }
        Visit(canvas->gameObject(), root, visit);
    }
}

}  // namespace engine
