/*
 * Turns a drag into camera movement: a press stores the pointer, and each held frame moves the
 * camera by the difference since the last stored position.
 */
#include "gallery/view/pan.hpp"

#include <algorithm>

#include "gallery/view/choise_art.hpp"
#include "platform/engine.hpp"
#include "platform/scene3d/camera.hpp"

std::vector<engine::Vec2> Pan::BoundsXv;

namespace {

constexpr engine::Vec2 kWallEnds{-392.0f, -165.1f};

engine::Vec3 Pointer() {
    const engine::Vec2 mouse = engine::GetInput().mousePosition();
    return {mouse.x, mouse.y, 0};
}

}  // namespace

void Pan::ResetStatics() {
    PanSpeed = 40;
    ZoomBounds = {9.15f, 9.15f};
    BoundsXv.clear();
}

void Pan::Awake() {
    BoundsXv.push_back(kWallEnds);
    cam = GetComponent<engine::Camera>();
    if (cam) cam->orthographicSize = ZoomBounds[1];
}

void Pan::Update() {
    const engine::Input& input = engine::GetInput();
    if (input.GetMouseButtonDown(0)) {
        lastPanPosition = Pointer();
    } else if (input.GetMouseButton(0)) {
        PanCamera(Pointer());
    }
}

void Pan::PanCamera(engine::Vec3 position) {
    if (!ChoiseArt::galleryIsOpen || !cam) return;
    const float width = cam->pixelWidth();
    // Dividing by the width makes the pan independent of resolution: 108 of 1080 pixels is 0.1, or
    // 4 units at speed 40.
    const float dx = width > 0 ? (position.x - lastPanPosition.x) / width : 0;
    engine::Transform& camera = cam->transform();
    engine::Vec3 at = camera.position() + engine::Vec3(dx * PanSpeed, 0, 0);
    const engine::Vec2 bounds = BoundsXv.empty() ? kWallEnds : BoundsXv.front();
    at.x = std::clamp(at.x, bounds.x, bounds.y);
    camera.SetPosition(at);
    // Stored even when the clamp held the camera, so dragging back from a wall end moves it at
    // once.
    lastPanPosition = position;
}
