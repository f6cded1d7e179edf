/*
 * Stores the keyed curves of a clip and maps playing time onto them. Each method that adds a key
 * checks the time, finds or creates the curve, inserts the key and extends the end that length()
 * reports until SetLength overrides it.
 */
#include "platform/anim/animation_clip.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log.hpp"

namespace engine {

AnimationClip::AnimationClip(std::string clipName, WrapMode mode) : name(std::move(clipName)), wrapMode(mode) {}

// A NaN would break the sorted order that curves are searched by, and an infinite time would make
// the clip endless.
bool AnimationClip::Accepts(float time) const {
    if (std::isfinite(time) && time >= 0) return true;
    Log::Warning("Animation clip \"" + name + "\": a key at time " + std::to_string(time) + " is ignored");
    return false;
}

// The reference points into transforms_ and is valid only until another path is added, so callers
// use it at once.
TransformCurves& AnimationClip::CurvesFor(const std::string& path) {
    auto it = std::find_if(transforms_.begin(), transforms_.end(), [&](const auto& c) { return c.path == path; });
    if (it != transforms_.end()) return *it;
    transforms_.push_back(TransformCurves{path, {}, {}, {}, {}});
    return transforms_.back();
}

void AnimationClip::Extend(float time) { keysEnd_ = std::max(keysEnd_, time); }

void AnimationClip::AddPositionKey(float time, const Vec3& localPosition, const std::string& path) {
    if (!Accepts(time)) return;
    CurvesFor(path).position.AddKey(time, localPosition);
    Extend(time);
}

void AnimationClip::AddRotationKey(float time, const Quat& localRotation, const std::string& path) {
    if (!Accepts(time)) return;
    // Slerp between keys expects unit quaternions.
    CurvesFor(path).rotation.AddKey(time, glm::normalize(localRotation));
    Extend(time);
}

void AnimationClip::AddEulerKey(float time, const Vec3& localEulerDegrees, const std::string& path) {
    if (!Accepts(time)) return;
    CurvesFor(path).euler.AddKey(time, localEulerDegrees);
    Extend(time);
}

void AnimationClip::AddScaleKey(float time, const Vec3& localScale, const std::string& path) {
    if (!Accepts(time)) return;
    CurvesFor(path).scale.AddKey(time, localScale);
    Extend(time);
}

void AnimationClip::AddFloatKey(const std::string& property, float time, float value, const std::string& path) {
    if (!Accepts(time)) return;
    auto it = std::find_if(floats_.begin(), floats_.end(),
                           [&](const auto& c) { return c.path == path && c.property == property; });
    if (it == floats_.end()) {
        floats_.push_back(FloatCurve{path, property, {}});
        // push_back may have moved the storage, so the iterator is taken afresh.
        it = floats_.end() - 1;
    }
    it->curve.AddKey(time, value);
    Extend(time);
}

// Does not remove keys past the new end. Keys added later no longer change length(), and a length
// of 0 makes WrapTime return 0 for any time.
void AnimationClip::SetLength(float seconds) {
    if (!Accepts(seconds)) return;
    length_ = seconds;
    lengthSet_ = true;
}

float AnimationClip::WrapTime(float time, WrapMode mode) const {
    const float span = length();
    if (span <= 0 || time <= 0) return 0;
    switch (mode) {
        case WrapMode::Once:
        case WrapMode::ClampForever: return std::min(time, span);
        // The end itself maps to the start: with a length of 2, time 2 gives 0 and time 5 gives 1.
        case WrapMode::Loop: return std::fmod(time, span);
        case WrapMode::PingPong: {
            const float phase = std::fmod(time, 2 * span);
            // The second half runs backwards: with a length of 2, time 3 gives 4 - 3 = 1.
            return phase <= span ? phase : 2 * span - phase;
        }
    }
    return 0;
}

}  // namespace engine
