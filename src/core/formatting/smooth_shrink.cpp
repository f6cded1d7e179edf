/*
 * Counts a label up in a timed task: SmoothShrink starts CountUp on the owner, which shows a
 * growing share of the target, plays the animation and waits before the next share.
 */
#include "core/formatting/shrink.hpp"
#include "platform/anim/animator.hpp"
#include "platform/component.hpp"
#include "platform/ui/label.hpp"

namespace Kestrix::Numbers {
namespace {

engine::TimedTask CountUp(engine::Ref<engine::Label> label, std::int64_t toValue, float speed,
                          engine::Ref<engine::Animator> animator) {
    // Single-precision steps of 0.05: twenty texts, the last at 95 %.
    for (float i = 0; i <= 1.0f; i += 0.05f) {
        // Both references are tested anew at each step, after every wait; without an animator only
        // the text changes.
        if (label) label->SetText("$" + xShrink::Shrink(static_cast<float>(toValue) * i));
        if (animator) animator->Play("Add");
        co_await engine::WaitForSeconds(speed);
    }
}

}  // namespace

void xShrink::SmoothShrink(engine::Component& owner, engine::Label& label, std::int64_t toValue, float speed,
                           engine::Animator* animator) {
    owner.StartTask(CountUp(&label, toValue, speed, animator));
}

}  // namespace Kestrix::Numbers
