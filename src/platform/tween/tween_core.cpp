/*
 * Runs the clock of one tween. Advance uses up the delay, Begin takes the start value once,
 * Evaluate turns elapsed time into a loop number and a fraction, and ApplyAt eases that and hands
 * it to the kind's Apply. Callbacks may end the tween at any step, so active() is asked again
 * before finishing.
 */
#include "platform/tween/tween_core.hpp"

#include <cmath>

#include "platform/game_object.hpp"

namespace engine {

void TweenCore::SetTarget(const Object& target, const GameObject* owner) {
    // Tells "never had a target" from "target destroyed", since an empty weak_ptr also reads as
    // expired.
    hasTarget_ = true;
    targetLife_ = target.LifeToken();
    owner_.Reset(owner);
}

void TweenCore::SetLink(const GameObject& object) {
    hasLink_ = true;
    link_.Reset(&object);
}

bool TweenCore::BelongsTo(const GameObject& object) const {
    return owner_.get() == &object || link_.get() == &object;
}

bool TweenCore::movesInSight() const {
    if (!active() || paused_) return false;
    return onComplete || onUpdate || !owner_ || owner_->inSight();
}

bool TweenCore::active() const {
    if (killed_ || complete_) return false;
    if (hasTarget_ && targetLife_.expired()) return false;
    return !hasLink_ || link_;
}

void TweenCore::Advance(float deltaSeconds) {
    if (!active() || paused_) return;
    double step = deltaSeconds;
    if (!started_) {
        delayElapsed_ += step;
        if (delayElapsed_ < delay) return;
        // The part of this frame left after the delay already moves the tween.
        step = delayElapsed_ - delay;
        // With a delay of 0.5, frames of 0.4 and 0.2 reach 0.6, so the tween starts with a step of
        // 0.1.
        Begin();
    }
    elapsed_ += step;
    Evaluate();
}

void TweenCore::Begin() {
    started_ = true;
    // From() has already captured its values; capturing again would overwrite them.
    if (captured_) return;
    captured_ = true;
    Capture();
}

void TweenCore::Evaluate() {
    const bool endless = loops < 0;
    // A zero duration ends at once, even for endless loops, which also keeps the division below
    // valid.
    if (duration_ <= 0 || (!endless && elapsed_ >= static_cast<double>(duration_) * loops)) {
        ApplyAt(finalCycle(), 1);
        if (active()) Finish();
        return;
    }
    // At 1.25 s with a duration of 0.5, cycles is 2.5: loop 2, halfway through.
    const double cycles = elapsed_ / duration_;
    const double cycle = std::floor(cycles);
    ApplyAt(static_cast<int>(cycle), static_cast<float>(cycles - cycle));
}

void TweenCore::ApplyAt(int cycle, float fraction) {
    // Odd loops run backwards, so a Yoyo of 2 loops ends at progress 0, back on the start value.
    const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
    const float progress = backwards ? 1 - fraction : fraction;
    Apply(EaseValue(ease, progress), loopType == LoopType::Incremental ? cycle : 0);
    if (onUpdate && active()) onUpdate();
}

void TweenCore::Finish() {
    // Set before the callback runs, so a Complete() from inside it does nothing.
    complete_ = true;
    // Taken out first: the callback may set a new callback or start tweens.
    auto callback = std::move(onComplete);
    onComplete = nullptr;
    if (callback) callback();
}

void TweenCore::Complete() {
    if (!active() || loops < 0) return;
    Begin();
    elapsed_ = static_cast<double>(duration_) * loops;
    ApplyAt(finalCycle(), 1);
    if (active()) Finish();
}

void TweenCore::StartFromGivenValue() {
    if (captured_) return;
    captured_ = true;
    CaptureReversed();
    Apply(0, 0);
}

}  // namespace engine
