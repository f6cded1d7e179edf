/*
 * Turns the object with one dragging pointer. Each frame Update asks SingleDragDelta for the
 * horizontal movement, drops it when the gallery or the UI has the pointer, and otherwise adds it
 * to the stored angle and rebuilds the local rotation from the one saved in OnEnable.
 */
#include "gallery/lim_rotate.hpp"

#include <algorithm>
#include <string>

#include "gallery/view/choise_art.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/ui/event_system.hpp"

engine::Ref<LimRotate> LimRotate::Instance;

float LimRotate::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) {
        angle += 360.0f;
    } else if (angle > 360.0f) {
        angle -= 360.0f;
    }
    return std::clamp(angle, min, max);
}

bool LimRotate::IsPointerOverUIObject() {
    const engine::EventSystem* events = engine::EventSystem::current();
    // With no event system nothing can cover the pointer, so drags go through.
    if (!events) return false;
    const engine::Input& input = engine::GetInput();
    const engine::Vec2 pointer = input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
    return !events->RaycastAll(pointer).empty();
}

void LimRotate::Awake() { Instance = this; }

void LimRotate::OnEnable() { originalRotation = transform().localRotation(); }

bool LimRotate::SingleDragDelta(float& deltaX) {
    const engine::Input& input = engine::GetInput();
    const engine::Vec2 mouse = input.mousePosition();
    const engine::Vec2 mouseMove = mouse - lastMouse_;
    // Stored before any early return, so a later drag starts from the last frame's position and
    // does not jump.
    lastMouse_ = mouse;
    if (input.touchCount() == 1) {
        const engine::Touch touch = input.GetTouch(0);
        if (touch.phase != engine::TouchPhase::Moved) return false;
        deltaX = touch.deltaPosition.x;
        return true;
    }
    // The frame of the press is left out, as its movement came before the drag.
    if (input.touchCount() != 0 || !input.GetMouseButton(0) || input.GetMouseButtonDown(0)) return false;
    if (mouseMove.x == 0 && mouseMove.y == 0) return false;
    deltaX = mouseMove.x;
    return true;
}

void LimRotate::Update() {
    float deltaX = 0;
    if (!SingleDragDelta(deltaX) || ChoiseArt::galleryIsOpen || IsPointerOverUIObject()) return;
    GestureDeltaXRotation = 0;
    // The sum is kept clamped: 50 plus 25 gives 60, and dragging back by 5 shows at once as 55.
    GestureDeltaYRotation = ClampAngle(GestureDeltaYRotation + deltaX, RotationXMinMax.x, RotationXMinMax.y);
    transform().SetLocalRotation(originalRotation *
                                 glm::angleAxis(glm::radians(GestureDeltaYRotation), engine::Vec3(0, 0, 1)));
}

void LimRotate::OnPointerDown(engine::PointerEventData& data) {
    const engine::GameObject* hit = data.pointerEnter.get();
    engine::Log::Info("Clicked: " + (hit ? hit->name() : std::string()));
}
