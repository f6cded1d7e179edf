#pragma once
// Starting tweens on transforms, layout rectangles and graphics, and on plain
// values. Each returns the tween's handle for its settings:
//
//   tween::AnchorPosY(content, y, 0.5f).SetSnapping().SetEase(Ease::InOutSine);
//   tween::Scale(hand, hand.localScale().x + size, 0.4f).SetEase(Ease::InSine).SetLoops(-1, LoopType::Yoyo);
//
// A tween takes its start value when it starts (after its delay). Several
// tweens may set the same value; the one made last wins each frame.

#include <functional>

#include "platform/math.hpp"
#include "platform/tween/tween.hpp"

namespace engine {

class GameObject;
class Graphic;
class RectTransform;
class Transform;

enum class RotateMode {
    Shortest,   // turns the shortest way to the target rotation
    Beyond360,  // moves the Euler angles themselves, so 0 to 720 turns twice
};

namespace tween {

// Local scale.
Tween Scale(Transform& target, const Vec3& to, float duration);
Tween Scale(Transform& target, float to, float duration);
Tween ScaleX(Transform& target, float to, float duration);
Tween ScaleY(Transform& target, float to, float duration);
Tween ScaleZ(Transform& target, float to, float duration);

// World position (set every frame, so it follows a change of parent).
Tween Move(Transform& target, const Vec3& to, float duration);
Tween LocalMove(Transform& target, const Vec3& to, float duration);
Tween LocalMoveX(Transform& target, float to, float duration);
Tween LocalMoveY(Transform& target, float to, float duration);
Tween LocalMoveZ(Transform& target, float to, float duration);

// World and local rotation to Euler angles (degrees) or to a rotation.
Tween Rotate(Transform& target, const Vec3& toEuler, float duration, RotateMode mode = RotateMode::Shortest);
Tween Rotate(Transform& target, const Quat& to, float duration);
Tween LocalRotate(Transform& target, const Vec3& toEuler, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& target, const Quat& to, float duration);

// Layout rectangle: anchored position and size delta.
Tween AnchorPos(RectTransform& target, const Vec2& to, float duration);
Tween AnchorPosX(RectTransform& target, float to, float duration);
Tween AnchorPosY(RectTransform& target, float to, float duration);
Tween SizeDelta(RectTransform& target, const Vec2& to, float duration);

// A graphic's colour, or its alpha alone.
Tween Color(Graphic& target, const engine::Color& to, float duration);
Tween Fade(Graphic& target, float alpha, float duration);

// Swings the local scale or position by punch and back to where it was;
// vibrato counts swings per second, elasticity (0..1) scales the swings back.
Tween PunchScale(Transform& target, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Transform& target, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1);

// A value handed to setter every frame; SetLink ties it to an object's life.
Tween Value(float from, float to, float duration, std::function<void(float)> setter);
Tween Value(const Vec3& from, const Vec3& to, float duration, std::function<void(const Vec3&)> setter);
Tween Value(const engine::Color& from, const engine::Color& to, float duration,
            std::function<void(const engine::Color&)> setter);

// Kills every tween on the object's transform and components (and those linked to it);
// with complete they first jump to their end. Returns how many were killed.
int Kill(const GameObject& target, bool complete = false);

}  // namespace tween
}  // namespace engine
