/*
 * Adds a decaying sine, scaled by the punch vector, to the value captured at the start, so each
 * step is worked out from that rest value and not from the step before.
 */
#include "platform/tween/punch_tween.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float PunchWave(float t, int halfWaves, float elasticity) {
    if (t <= 0 || t >= 1 || halfWaves <= 0) return 0;
    const float phase = t * static_cast<float>(halfWaves);
    const int wave = std::min(static_cast<int>(phase), halfWaves - 1);
    const float amplitude = 1 - static_cast<float>(wave) / static_cast<float>(halfWaves);
    const float swing = std::sin(std::numbers::pi_v<float> * (phase - static_cast<float>(wave))) * amplitude;
    // With 4 half-waves at t = 0.375 the phase is 1.5: wave 1, amplitude 0.75, sine 1, so the
    // result is -0.75 * elasticity.
    return wave % 2 == 0 ? swing : -swing * elasticity;
}

PunchTween::PunchTween(float duration, Getter getter, Setter setter, Vec3 punch, int vibrato, float elasticity)
    : TweenCore(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      // vibrato counts half-waves per second; at least one swing out and one back.
      halfWaves_(std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)))),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
    // Replaces the default OutQuad, which would crowd the swings towards the start; SetEase can
    // still change it.
    ease = Ease::Linear;
}

void PunchTween::Apply(float eased, int /*cycle*/) {
    Vec3 value = start_ + punch_ * PunchWave(eased, halfWaves_, elasticity_);
    if (snapping) value = glm::round(value);
    setter_(value);
}

}  // namespace engine
