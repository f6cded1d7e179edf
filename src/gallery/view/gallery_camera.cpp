#include "gallery/view/gallery_camera.hpp"

#include "platform/engine.hpp"
#include "platform/log.hpp"

namespace {

// "up swipe" and the like; empty for a diagonal or no movement.
const char* SwipeName(engine::Vec2 swipe) {
    const bool mostlySideways = swipe.y > -0.5f && swipe.y < 0.5f;
    const bool mostlyUpOrDown = swipe.x > -0.5f && swipe.x < 0.5f;
    if (swipe.y > 0 && mostlyUpOrDown) return "up swipe";
    if (swipe.y < 0 && mostlyUpOrDown) return "down swipe";
    if (swipe.x < 0 && mostlySideways) return "left swipe";
    if (swipe.x > 0 && mostlySideways) return "right swipe";
    return "";
}

}  // namespace

void GalleryCamera::Update() {
    const engine::Input& input = engine::GetInput();
    if (input.GetMouseButtonDown(0)) firstPressPos = input.mousePosition();
    if (!input.GetMouseButtonUp(0)) return;
    secondPressPos = input.mousePosition();
    const engine::Vec2 swipe = secondPressPos - firstPressPos;
    // A release where it was pressed has no direction.
    if (glm::length(swipe) <= 0) return;
    currentSwipe = glm::normalize(swipe);
    if (const char* name = SwipeName(currentSwipe); *name) engine::Log::Info(name);
}
