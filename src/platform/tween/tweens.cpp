/*
 * Builds the ready-made tweens: a getter and a setter for one property are wrapped in a core, tied
 * to the life of the target and handed to the current engine's tween system. Nothing is read or
 * written at creation; the getter first runs once the delay is over, or when From() or Complete()
 * is called. The lambdas hold plain pointers, and the core's active() check stops it from calling
 * them once the target is gone.
 */
#include "platform/tween/tweens.hpp"

#include <memory>

#include "platform/game_object.hpp"
#include "platform/tween/property_tween.hpp"
#include "platform/tween/punch_tween.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine::tween {
namespace {

template <class T>
Tween Start(const Object& life, const GameObject* owner, float duration, typename PropertyTween<T>::Getter getter,
            typename PropertyTween<T>::Setter setter, const T& to) {
    auto core = std::make_shared<PropertyTween<T>>(duration, std::move(getter), std::move(setter), to);
    // life decides when the tween dies, owner whether Kill(object) finds it; the two differ for
    // components.
    core->SetTarget(life, owner);
    return Tweens().Add(std::move(core));
}

template <class T>
Tween StartOn(Transform& target, float duration, typename PropertyTween<T>::Getter getter,
              typename PropertyTween<T>::Setter setter, const T& to) {
    // A transform's life is that of its game object, so the transform must have one.
    const GameObject& owner = *target.gameObject();
    return Start<T>(owner, &owner, duration, std::move(getter), std::move(setter), to);
}

// Destroying the component ends the tween even if its object lives on, while Kill on the object
// still finds it.
template <class T>
Tween StartOn(Component& target, float duration, typename PropertyTween<T>::Getter getter,
              typename PropertyTween<T>::Setter setter, const T& to) {
    return Start<T>(target, target.gameObject(), duration, std::move(getter), std::move(setter), to);
}

template <class T>
Tween StartValue(const T& from, const T& to, float duration, std::function<void(const T&)> setter) {
    // The getter returns a copy of from, so relative tweens work here too: from 2 with a target of
    // 3 ends at 5. With no target, the tween ends only by finishing, through its handle or with a
    // linked object.
    auto core = std::make_shared<PropertyTween<T>>(duration, [from] { return from; }, std::move(setter), to);
    return Tweens().Add(std::move(core));
}

// One axis of a vector read and written through a transform's accessors.
template <class Get, class Set>
Tween StartAxis(Transform& target, int axis, float to, float duration, Get get, Set set) {
    return StartOn<float>(
        target, duration, [t = &target, axis, get] { return (t->*get)()[axis]; },
        [t = &target, axis, get, set](const float& value) {
            // Reads the whole vector again at each step, so the other two axes keep what other
            // code or a tween on another axis wrote meanwhile.
            Vec3 v = (t->*get)();
            v[axis] = value;
            (t->*set)(v);
        },
        to);
}

Tween Punch(Transform& target, const Vec3& punch, float duration, int vibrato, float elasticity,
            PunchTween::Getter getter, PunchTween::Setter setter) {
    auto core =
        std::make_shared<PunchTween>(duration, std::move(getter), std::move(setter), punch, vibrato, elasticity);
    const GameObject& owner = *target.gameObject();
    core->SetTarget(owner, &owner);
    return Tweens().Add(std::move(core));
}

}  // namespace

Tween Scale(Transform& target, const Vec3& to, float duration) {
    return StartOn<Vec3>(
        target, duration, [t = &target] { return t->localScale(); },
        [t = &target](const Vec3& v) { t->SetLocalScale(v); }, to);
}

Tween Scale(Transform& target, float to, float duration) { return Scale(target, Vec3(to), duration); }

Tween ScaleX(Transform& target, float to, float duration) {
    return StartAxis(target, 0, to, duration, &Transform::localScale, &Transform::SetLocalScale);
}

Tween ScaleY(Transform& target, float to, float duration) {
    return StartAxis(target, 1, to, duration, &Transform::localScale, &Transform::SetLocalScale);
}

Tween ScaleZ(Transform& target, float to, float duration) {
    return StartAxis(target, 2, to, duration, &Transform::localScale, &Transform::SetLocalScale);
}

// Start and end are world points, converted through the parent at every step, so a parent that
// moves meanwhile does not shift the path.
Tween Move(Transform& target, const Vec3& to, float duration) {
    return StartOn<Vec3>(
        target, duration, [t = &target] { return t->position(); },
        [t = &target](const Vec3& v) { t->SetPosition(v); }, to);
}

// The path is held in the parent's space and moves along with it; for a UI object x and y pass
// through its rectangle.
Tween LocalMove(Transform& target, const Vec3& to, float duration) {
    return StartOn<Vec3>(
        target, duration, [t = &target] { return t->localPosition(); },
        [t = &target](const Vec3& v) { t->SetLocalPosition(v); }, to);
}

Tween LocalMoveX(Transform& target, float to, float duration) {
    return StartAxis(target, 0, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}

Tween LocalMoveY(Transform& target, float to, float duration) {
    return StartAxis(target, 1, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}

Tween LocalMoveZ(Transform& target, float to, float duration) {
    return StartAxis(target, 2, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}

Tween Rotate(Transform& target, const Vec3& toEuler, float duration, RotateMode mode) {
    if (mode == RotateMode::Shortest) return Rotate(target, QuatFromEuler(toEuler), duration);
    // Interpolates the three angles as plain numbers, so a turn can pass 180 degrees: from 0 to
    // 270 about y sweeps 270 here, where Shortest goes 90 the other way.
    return StartOn<Vec3>(
        target, duration, [t = &target] { return t->eulerAngles(); },
        [t = &target](const Vec3& v) { t->SetEulerAngles(v); }, toEuler);
}

// Slerp takes the shorter arc, so a target 360 degrees away does not turn at all. When relative,
// the target is multiplied on the right of the start, a turn about the object's own axes.
Tween Rotate(Transform& target, const Quat& to, float duration) {
    return StartOn<Quat>(
        target, duration, [t = &target] { return t->rotation(); },
        [t = &target](const Quat& q) { t->SetRotation(q); }, to);
}

Tween LocalRotate(Transform& target, const Vec3& toEuler, float duration, RotateMode mode) {
    if (mode == RotateMode::Shortest) return LocalRotate(target, QuatFromEuler(toEuler), duration);
    // When relative, toEuler is added angle by angle: a start of 30 and a target of 360 about y
    // make one full turn, ending at 390.
    return StartOn<Vec3>(
        target, duration, [t = &target] { return t->localEulerAngles(); },
        [t = &target](const Vec3& v) { t->SetLocalEulerAngles(v); }, toEuler);
}

Tween LocalRotate(Transform& target, const Quat& to, float duration) {
    return StartOn<Quat>(
        target, duration, [t = &target] { return t->localRotation(); },
        [t = &target](const Quat& q) { t->SetLocalRotation(q); }, to);
}

Tween AnchorPos(RectTransform& target, const Vec2& to, float duration) {
    return StartOn<Vec2>(
        target, duration, [r = &target] { return r->anchoredPosition(); },
        [r = &target](const Vec2& v) { r->SetAnchoredPosition(v); }, to);
}

// Takes y fresh from the rectangle at each step, so it can run beside AnchorPosY without undoing
// it.
Tween AnchorPosX(RectTransform& target, float to, float duration) {
    return StartOn<float>(
        target, duration, [r = &target] { return r->anchoredPosition().x; },
        [r = &target](const float& x) {
            r->SetAnchoredPosition({x, r->anchoredPosition().y});
        },
        to);
}

Tween AnchorPosY(RectTransform& target, float to, float duration) {
    return StartOn<float>(
        target, duration, [r = &target] { return r->anchoredPosition().y; },
        [r = &target](const float& y) {
            r->SetAnchoredPosition({r->anchoredPosition().x, y});
        },
        to);
}

Tween SizeDelta(RectTransform& target, const Vec2& to, float duration) {
    return StartOn<Vec2>(
        target, duration, [r = &target] { return r->sizeDelta(); },
        [r = &target](const Vec2& v) { r->SetSizeDelta(v); }, to);
}

// Alpha is interpolated with the rest, so a Fade running on the same graphic competes for it. The
// type is written engine::Color because Color names this function here.
Tween Color(Graphic& target, const engine::Color& to, float duration) {
    return StartOn<engine::Color>(
        target, duration, [g = &target] { return g->color(); },
        [g = &target](const engine::Color& c) { g->SetColor(c); }, to);
}

Tween Fade(Graphic& target, float alpha, float duration) {
    return StartOn<float>(
        target, duration, [g = &target] { return g->color().a; }, [g = &target](const float& a) { g->SetAlpha(a); },
        alpha);
}

// With rest scale 1, punch 0.2, vibrato 10, duration 0.4 and elasticity 1 there are 4 half-waves:
// the first peaks at 1.2, the second dips to 0.85. Start it from rest, since a punch begun during
// another takes the displaced scale as its rest value.
Tween PunchScale(Transform& target, const Vec3& punch, float duration, int vibrato, float elasticity) {
    return Punch(
        target, punch, duration, vibrato, elasticity, [t = &target] { return t->localScale(); },
        [t = &target](const Vec3& v) { t->SetLocalScale(v); });
}

// Works in the parent's space, so the object's own rotation does not turn the punch vector.
Tween PunchPosition(Transform& target, const Vec3& punch, float duration, int vibrato, float elasticity) {
    return Punch(
        target, punch, duration, vibrato, elasticity, [t = &target] { return t->localPosition(); },
        [t = &target](const Vec3& v) { t->SetLocalPosition(v); });
}

// The setter is not called here; unless From() or Complete() is used, it first runs in a pass of
// the tween system once the delay is over.
Tween Value(float from, float to, float duration, std::function<void(float)> setter) {
    return StartValue<float>(from, to, duration, std::move(setter));
}

Tween Value(const Vec3& from, const Vec3& to, float duration, std::function<void(const Vec3&)> setter) {
    return StartValue<Vec3>(from, to, duration, std::move(setter));
}

Tween Value(const engine::Color& from, const engine::Color& to, float duration,
            std::function<void(const engine::Color&)> setter) {
    return StartValue<engine::Color>(from, to, duration, std::move(setter));
}

// Tweens made by Value are found only if linked to the object with SetLink.
int Kill(const GameObject& target, bool complete) { return Tweens().Kill(target, complete); }

}  // namespace engine::tween
