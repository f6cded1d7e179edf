#pragma once
// How each tweened value type is interpolated, offset (relative tweens) and
// snapped to whole units. Interpolation takes progress beyond 1 for
// incremental loops and overshooting eases.

#include <cmath>

#include "platform/math.hpp"

namespace engine {

template <class T>
struct TweenValue {
    static T Interpolate(const T& from, const T& to, float t) { return from + (to - from) * t; }
    static T Offset(const T& base, const T& offset) { return base + offset; }
    static T Snap(const T& value) { return glm::round(value); }
};

template <>
struct TweenValue<float> {
    static float Interpolate(float from, float to, float t) { return from + (to - from) * t; }
    static float Offset(float base, float offset) { return base + offset; }
    static float Snap(float value) { return std::round(value); }
};

template <>
struct TweenValue<Color> {
    static Color Interpolate(const Color& from, const Color& to, float t) { return Lerp(from, to, t); }
    static Color Offset(const Color& base, const Color& offset) {
        return {base.r + offset.r, base.g + offset.g, base.b + offset.b, base.a + offset.a};
    }
    static Color Snap(const Color& c) { return {std::round(c.r), std::round(c.g), std::round(c.b), std::round(c.a)}; }
};

// Rotations turn the shortest way; snapping rounds their Euler angles.
template <>
struct TweenValue<Quat> {
    static Quat Interpolate(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, t); }
    static Quat Offset(const Quat& base, const Quat& offset) { return base * offset; }
    static Quat Snap(const Quat& value) { return QuatFromEuler(glm::round(EulerFromQuat(value))); }
};

}  // namespace engine
