/*
 * Fits a root canvas to the screen by writing its rectangle's size, position and scale. The
 * setters for resolution and match run ApplyScreen only when a value really changes, while the
 * sorting order touches drawing alone and just bumps the draw revision. Enabling registers the
 * canvas with CanvasSystem, which runs ApplyScreen again when the screen changes.
 */
#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine.hpp"
#include "platform/ui/canvas_system.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/set_if_changed.hpp"

namespace engine {

void Canvas::SetReferenceResolution(Vec2 resolution) {
    if (SetIfChanged(referenceResolution_, resolution)) ApplyScreen();
}

void Canvas::SetScreenMatchMode(ScreenMatchMode mode) {
    if (SetIfChanged(screenMatchMode_, mode)) ApplyScreen();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    if (SetIfChanged(matchWidthOrHeight_, match)) ApplyScreen();
}

void Canvas::SetSortingOrder(int order) {
    if (SetIfChanged(sortingOrder_, order)) DrawRevision::Bump();
}

void Canvas::Awake() {
    // ApplyScreen gives up without a rectangle, so one is added first.
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    ApplyScreen();
}

void Canvas::OnEnable() {
    if (auto* system = CanvasSystem::current()) system->Add(this);
    ApplyScreen();
}

void Canvas::OnDisable() {
    if (auto* system = CanvasSystem::current()) system->Remove(this);
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject()->parent(); o; o = o->parent()) {
        if (o->GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::ApplyScreen() {
    RectTransform* rect = gameObject()->transform().rect();
    if (!rect || !isRootCanvas() || !Engine::HasCurrent()) return;
    const ScreenState& screen = Engine::Current().screen();
    // Sizes are held to at least 1, so the divisions and logarithms below stay finite.
    const Vec2 screenSize(std::max(screen.width, 1), std::max(screen.height, 1));
    const Vec2 reference = glm::max(referenceResolution_, Vec2(1));
    const Vec2 ratio = screenSize / reference;
    float scale = std::min(ratio.x, ratio.y);
    Vec2 size = reference;
    if (screenMatchMode_ == ScreenMatchMode::Expand) {
        // Reference 540x960 on a 1080x2400 screen has ratios 2 and 2.5, so the scale is 2 and the
        // canvas grows to 540x1200.
        size = screenSize / scale;
    } else if (screenMatchMode_ == ScreenMatchMode::MatchWidthOrHeight) {
        const float t = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
        // Ratios 1 and 4 at t = 0.5 give 2, not 2.5.
        scale = std::exp2(std::log2(ratio.x) * (1 - t) + std::log2(ratio.y) * t);
        size = screenSize / scale;
    }
    rect->SetAnchor(Vec2(0), Vec2(0.5f));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(screenSize * 0.5f);
    gameObject()->transform().SetLocalScale({scale, scale, 1});
    scaleFactor_ = scale;
}

void Canvas::ForceUpdateCanvases() {
    if (auto* system = CanvasSystem::current()) system->RefitAll();
    LayoutRebuilder::RebuildChangedLayouts();
}

}  // namespace engine
