#pragma once
// Walks the live UI trees in draw order: canvases by sortingOrder (ties in
// hierarchy order), each tree depth-first with parents before children, so
// later objects draw on top of earlier ones; an OnTopInPanel subtree comes
// after the rest of its top-level panel. Each visit carries what the
// canvas groups and rect masks above the object do to it.

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine {

struct UiNode {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;
    CanvasGroup::Effect group;
    std::optional<Rect> clip;  // screen rectangle of the rect masks above, if any
    Mat4 localToWorld{1};      // the object's transform.LocalToWorld(), built up the walk
};

std::vector<Canvas*> CanvasesInDrawOrder(const Engine& engine);
void VisitUiTrees(const Engine& engine, const std::function<void(const UiNode&)>& visit);

}  // namespace engine
