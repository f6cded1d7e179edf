#pragma once
// Short price texts of the utility library ("12.34K", "2.5M") and the grouped
// whole number ("1,234,567").

#include <cstdint>
#include <string>

namespace engine {
class Animator;
class Component;
class Label;
}  // namespace engine

namespace Kestrix::Numbers {

struct xShrink {
    // The value is first rounded to a whole number, ties to even. Non-finite
    // values read "Infinity", "-Infinity" or "NaN"; finite values beyond the
    // int64 range are clamped to its limit.
    static std::string Shrink(std::int32_t value);
    static std::string Shrink(std::int64_t value);
    static std::string Shrink(float value);
    static std::string Shrink(double value);

    // "{0:N0}": grouped whole number; fractions round half away from zero.
    static std::string Format(std::int32_t value);
    static std::string Format(std::int64_t value);
    static std::string Format(float value);
    static std::string Format(double value);

    // Counts label up towards toValue ("$" + Shrink) in twenty steps of speed
    // seconds each, as a task of owner; the animator, if any, plays "Add" each step.
    static void SmoothShrink(engine::Component& owner, engine::Label& label, std::int64_t toValue, float speed,
                             engine::Animator* animator = nullptr);
};

}  // namespace Kestrix::Numbers
