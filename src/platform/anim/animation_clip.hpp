#pragma once
// An animation clip: keyframed curves of the local position, rotation and
// scale of an object or of its children (by path, "Arm/Hand"), and of float
// properties by name (see animated_property.hpp). Clips are shared between
// the players that use them and are not changed while they play.

#include <string>
#include <vector>

#include "platform/anim/animation_curve.hpp"
#include "platform/math.hpp"

namespace engine {

enum class WrapMode {
    Once,          // plays to the end and stops
    Loop,          // starts again at the end
    PingPong,      // runs back and forth
    ClampForever,  // holds the last pose and goes on playing
};

// The curves for one object; the path is relative to the animated object ("" for itself).
struct TransformCurves {
    std::string path;
    AnimationCurve<Vec3> position;
    AnimationCurve<Quat> rotation;
    AnimationCurve<Vec3> euler;  // degrees; preferred to rotation when both have keys
    AnimationCurve<Vec3> scale;
};

struct FloatCurve {
    std::string path;
    std::string property;
    AnimationCurve<float> curve;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string clipName = "", WrapMode mode = WrapMode::Once);

    std::string name;
    WrapMode wrapMode;

    // Keys at negative or non-finite times are refused with a warning.
    void AddPositionKey(float time, const Vec3& localPosition, const std::string& path = "");
    void AddRotationKey(float time, const Quat& localRotation, const std::string& path = "");
    // Euler keys interpolate the angles themselves, so 0 to 360 makes a full turn.
    void AddEulerKey(float time, const Vec3& localEulerDegrees, const std::string& path = "");
    void AddScaleKey(float time, const Vec3& localScale, const std::string& path = "");
    void AddFloatKey(const std::string& property, float time, float value, const std::string& path = "");

    // The time of the last key, unless set longer or shorter.
    float length() const { return lengthSet_ ? length_ : keysEnd_; }
    void SetLength(float seconds);

    // Maps playing time onto the clip's time by a wrap mode.
    float WrapTime(float time, WrapMode mode) const;
    float WrapTime(float time) const { return WrapTime(time, wrapMode); }

    const std::vector<TransformCurves>& transformCurves() const { return transforms_; }
    const std::vector<FloatCurve>& floatCurves() const { return floats_; }

private:
    bool Accepts(float time) const;
    TransformCurves& CurvesFor(const std::string& path);
    void Extend(float time);

    std::vector<TransformCurves> transforms_;
    std::vector<FloatCurve> floats_;
    float keysEnd_ = 0;
    float length_ = 0;
    bool lengthSet_ = false;
};

}  // namespace engine
