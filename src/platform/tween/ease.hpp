#pragma once
// Easing curves of tweens: how the progress of a tween (0..1 of its time)
// maps onto the progress of its value.

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress at time fraction t; exactly 0 at t <= 0 and 1 at t >= 1.
// Back and elastic curves leave 0..1 in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
