#include "progression/store/get_boost_with_gems.hpp"

#include "core/game/game_controller.hpp"
#include "core/hooks/device_feedback.hpp"
#include "core/hooks/tutorial_steps.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "progression/store/store_panel.hpp"

void GetBoostWithGems::Buy() {
    DeviceFeedback::PlayRewardSound();
    DeviceFeedback::LightHaptic();
    AdsController* ads = AdsController::Instance.get();
    if (GameController::curGems < costGems) {
        if (ads) ads->ShowBuymore();
        return;
    }
    GameController::SubstructGems(costGems);
    if (TutorialSteps::CurStepTutor() == TutorialSteps::kInStoreStep && TutorialSteps::HandExists()) {
        TutorialSteps::SetStep(TutorialSteps::kInStoreStep + 1);
        TutorialSteps::HideHand();
        TutorialSteps::NextTutorWithDelay(TutorialSteps::kNextHintDelay);
    }
    if (StorePanel::Instance) StorePanel::Instance->CloseStore();
    switch (curType) {
        case typeBoost::spin: RewardHooks::AddSpins(static_cast<std::int32_t>(valueReward)); break;
        case typeBoost::earn: GameController::AddMoney(valueReward); break;
        case typeBoost::timeTrevel:
            if (ads) ads->OpenTimeTrevelWithtDiamonds(valueReward, costGems);
            break;
    }
}
