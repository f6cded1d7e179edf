#pragma once
// A punch: the value swings out along the punch vector and back, in
// alternating half-waves that shrink linearly, and comes to rest where it
// started. Elasticity (0..1) scales the swings to the opposite side.

#include <functional>

#include "platform/math.hpp"
#include "platform/tween/tween_core.hpp"

namespace engine {

// The offset factor at time fraction t for this many half-waves; 0 at both ends.
float PunchWave(float t, int halfWaves, float elasticity);

class PunchTween final : public TweenCore {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(const Vec3&)>;

    PunchTween(float duration, Getter getter, Setter setter, Vec3 punch, int vibrato, float elasticity);

protected:
    void Capture() override { start_ = getter_(); }
    void CaptureReversed() override { Capture(); }
    void Apply(float eased, int cycle) override;

private:
    Getter getter_;
    Setter setter_;
    Vec3 punch_;
    int halfWaves_;
    float elasticity_;
    Vec3 start_{0};
};

}  // namespace engine
