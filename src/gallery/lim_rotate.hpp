#pragma once
// The turntable under the current picture: a one-finger drag turns it about
// its local z axis (the scene stands it so that z points up), one degree per
// pixel of horizontal movement, within RotationXMinMax. Drags over the UI and
// while the gallery is open are ignored. Its uniform scale is the picture's
// zoom. On a desktop without touches a drag with the left mouse button is the
// finger.

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/ui/pointer_handlers.hpp"

class LimRotate : public engine::Behaviour<LimRotate>, public engine::IPointerDownHandler {
public:
    static engine::Ref<LimRotate> Instance;

    // The current turn angle in degrees.
    float GestureDeltaYRotation = 0;
    // Set to 0 by every drag.
    float GestureDeltaXRotation = 0;
    // The local rotation when the turntable was last enabled.
    engine::Quat originalRotation{1, 0, 0, 0};
    // Lower and upper limit of the turn angle.
    engine::Vec2 RotationXMinMax{-60, 60};

    // Wraps once into -360..360, then clamps into [min, max].
    static float ClampAngle(float angle, float min, float max);
    // The current pointer (the first finger, else the mouse) is over a UI element.
    static bool IsPointerOverUIObject();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    // This frame's horizontal movement of the single dragging pointer, if there is one.
    bool SingleDragDelta(float& deltaX);

    engine::Vec2 lastMouse_{0};
};
