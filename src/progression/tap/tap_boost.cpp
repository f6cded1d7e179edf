/*
 * Multiplies the money per tap for a limited time, then puts the saved value back. ProductionMult
 * begins a boost or restarts the countdown of a running one; the Boost coroutine drives the timer
 * image and calls End when the time is up. The handle in task_ tells the two cases apart.
 */
#include "progression/tap/tap_boost.hpp"

#include "core/economy/economy_values.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine.hpp"
#include "platform/ui/image.hpp"
#include "progression/ads/reward_hooks.hpp"

namespace progression {

engine::Ref<TapBoost> TapBoost::Instance;

void TapBoost::Awake() { Instance = this; }

void TapBoost::ProductionMult() {
    if (task_) {
        // Begin is skipped because cellProduction is already multiplied: after 5 became 500, it
        // would save 500 as the value to return to and raise the tap to 50000.
        StopTask(*task_);
    } else {
        Begin();
    }
    task_ = StartTask(Boost(static_cast<float>(RewardHooks::LastFlyReward)));
}

void TapBoost::Begin() {
    core::EconomyValues::_prodMultActiveted = true;
    core::EconomyValues::_originProduction = core::EconomyValues::cellProduction;
    core::EconomyValues::cellProduction *= kMultiplier;
    UpdateProductionText();
    if (_addMoneyTimer) _addMoneyTimer->gameObject()->SetActive(true);
    if (_addMoneyButton) _addMoneyButton->Play("Pulse");
}

engine::TimedTask TapBoost::Boost(float duration) {
    // Counts the scaled time that has passed, so the boost lasts its seconds at any frame rate.
    const double start = engine::Time::time();
    for (float elapsed = 0; duration >= 0 && elapsed <= duration;
         elapsed = static_cast<float>(engine::Time::time() - start)) {
        // A zero duration still reaches this line once, so the fill is set to 0 instead of
        // dividing by zero.
        if (_addMoneyTimer) _addMoneyTimer->SetFillAmount(duration > 0 ? 1.0f - elapsed / duration : 0.0f);
        co_await engine::WaitForSeconds(kStepSeconds);
    }
    End();
}

void TapBoost::End() {
    task_.reset();
    if (_addMoneyTimer) _addMoneyTimer->gameObject()->SetActive(false);
    if (_addMoneyButton) _addMoneyButton->Play("Brain");
    core::EconomyValues::cellProduction = core::EconomyValues::_originProduction;
    UpdateProductionText();
    core::EconomyValues::_prodMultActiveted = false;
}

void TapBoost::UpdateProductionText() {
    if (updateProductionText) updateProductionText(true);
}

}  // namespace progression
