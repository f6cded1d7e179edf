#pragma once
// A keyframed curve of one value: linear between keys (rotations along the
// shortest arc), held at the first and last key outside them.

#include <algorithm>
#include <vector>

#include "platform/math.hpp"

namespace engine {

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
};

inline float InterpolateKeys(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 InterpolateKeys(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline Quat InterpolateKeys(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, t); }

template <class T>
class AnimationCurve {
public:
    // Keeps the keys in time order; a key at the time of another replaces it.
    void AddKey(float time, const T& value) {
        auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                                   [](const Keyframe<T>& key, float t) { return key.time < t; });
        if (at != keys_.end() && at->time == time) {
            at->value = value;
        } else {
            keys_.insert(at, Keyframe<T>{time, value});
        }
    }

    T Evaluate(float time) const {
        if (keys_.empty()) return T{};
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe<T>& key) { return t < key.time; });
        auto previous = next - 1;
        const float t = (time - previous->time) / (next->time - previous->time);
        return InterpolateKeys(previous->value, next->value, t);
    }

    bool empty() const { return keys_.empty(); }
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }
    const std::vector<Keyframe<T>>& keys() const { return keys_; }

private:
    std::vector<Keyframe<T>> keys_;
};

}  // namespace engine
