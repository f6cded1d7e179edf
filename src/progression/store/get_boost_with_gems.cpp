/*
 * Spends gems on one store item and passes the grant on by type. Too few gems end the purchase
 * before anything is taken; otherwise the gems go first, then the tutorial moves on, the store
 * closes and the item is granted.
 */
#include "progression/store/get_boost_with_gems.hpp"

#include "core/economy/wallet.hpp"
#include "core/hooks/device_feedback.hpp"
#include "core/hooks/tutorial_steps.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "progression/store/store_panel.hpp"

void GetBoostWithGems::Buy() {
    core::DeviceFeedback::PlayRewardSound();
    core::DeviceFeedback::LightHaptic();
    AdsController* ads = AdsController::Instance.get();
    if (core::Wallet::curGems < costGems) {
        if (ads) ads->ShowBuymore();
        return;
    }
    core::Wallet::SubstructGems(costGems);
    // Must run before CloseStore, which sends a tutorial still at kInStoreStep back to kStoreStep;
    // the step raised here escapes that.
    if (core::TutorialSteps::CurStepTutor() == core::TutorialSteps::kInStoreStep && core::TutorialSteps::HandExists()) {
        core::TutorialSteps::SetStep(core::TutorialSteps::kInStoreStep + 1);
        core::TutorialSteps::HideHand();
        core::TutorialSteps::NextTutorWithDelay(core::TutorialSteps::kNextHintDelay);
    }
    if (progression::StorePanel::Instance) progression::StorePanel::Instance->CloseStore();
    switch (curType) {
        case typeBoost::spin: progression::RewardHooks::AddSpins(static_cast<std::int32_t>(valueReward)); break;
        case typeBoost::earn: core::Wallet::AddMoney(valueReward); break;
        case typeBoost::timeTrevel:
            if (ads) ads->OpenTimeTrevelWithtDiamonds(valueReward, costGems);
            break;
    }
}
