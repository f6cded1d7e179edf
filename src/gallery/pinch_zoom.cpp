/*
 * Scales its object by pinch and mouse wheel. Both gestures and FitContent go through ScaleBy,
 * which keeps the scale within the current limits.
 */
#include "gallery/pinch_zoom.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gallery/view/choise_art.hpp"
#include "gallery/lim_rotate.hpp"
#include "platform/engine.hpp"

namespace gallery {
namespace {

constexpr float kWheelStep = 1.1f;

}  // namespace

void PinchZoom::Update() {
    const engine::Input& input = engine::GetInput();
    const bool pinching = input.touchCount() == 2;
    const float distance = pinching ? glm::distance(input.GetTouch(0).position, input.GetTouch(1).position) : 0.0f;
    // Stored even when the gesture is ignored below, so zooming later does not jump. Without a
    // pinch it becomes 0, and the first frame of a new one only records the distance.
    const float previous = std::exchange(lastDistance_, distance);
    const bool pinched = pinching && previous > 0 && distance > 0;
    const bool wheeled = input.scrollDelta() != 0;
    // The hit test of the UI runs only when there is a gesture to filter.
    if ((!pinched && !wheeled) || ChoiseArt::galleryIsOpen || LimRotate::IsPointerOverUIObject()) return;
    if (pinched) ScaleBy(distance / previous);
    if (wheeled) ScaleBy(std::pow(kWheelStep, input.scrollDelta()));
}

void PinchZoom::FitContent(engine::Vec2 size) {
    maxScale = kMaxScale;
    if (size.x > 0) maxScale = std::min(maxScale, area.x / size.x);
    if (size.y > 0) maxScale = std::min(maxScale, area.y / size.y);
    // Content of 4 by 4 caps the zoom at 0.5, below kMinScale; lowering the minimum too keeps the
    // range valid for std::clamp.
    minScale = std::min(kMinScale, maxScale);
    ScaleBy(1);
}

void PinchZoom::ScaleBy(float factor) {
    const float scale = std::clamp(transform().localScale().x * factor, minScale, maxScale);
    transform().SetLocalScale(engine::Vec3(scale));
}

}  // namespace gallery
