// Rewarded ads: the pending purpose, showing an ad, the common completion
// that grants by purpose, and the two fall-back windows.

#include "core/economy/economy_values.hpp"
#include "core/economy/wallet.hpp"
#include "core/hooks/device_feedback.hpp"
#include "kit/ads/ads.hpp"
#include "platform/analytics/facebook_sdk.hpp"
#include "platform/game_object.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "progression/window_display.hpp"

using Brindle::Ads::Ads;
using Purpose = AdsController::typeAdsReward;

using progression::SetShown;

namespace {

// On ScrollStore's scale, where 1 is the top and 0 the bottom, this lands a little below the top.
constexpr float kBuymoreStorePosition = 0.8f;

}  // namespace

bool AdsController::CanWatchVideo() { return Ads::Loaded(Ads::AdType::RewardedVideo); }

void AdsController::ShowVideoReward() {
    // Leaves before the music is silenced: with no ad there is no completion, and nothing would
    // bring the sound back.
    if (!CanWatchVideo()) return;
    core::DeviceFeedback::SetVolume(true);
    Ads::Show(Ads::AdType::RewardedVideo, [] { RewardedVideoCallback(); });
}

void AdsController::ShowVideoReward(std::function<void()> callback) {
    if (!CanWatchVideo()) return;
    core::DeviceFeedback::SetVolume(true);
    // The callback is moved into the lambda because the ad may end long after this method has
    // returned.
    Ads::Show(Ads::AdType::RewardedVideo, [callback = std::move(callback)] {
        core::DeviceFeedback::SetVolume(false);
        if (callback) callback();
    });
}

// The purpose is read when the ad completes, not when it is shown, so callers set curAdsType
// before asking for the ad. GetSpeedBoost also calls this directly for the tutorial's free boost.
void AdsController::RewardedVideoCallback() {
    Grant(curAdsType);
    core::DeviceFeedback::SetVolume(false);
    progression::RewardHooks::CountAdView();
    if (analytics::FacebookSdk::IsInitialized()) {
        analytics::FacebookSdk::LogAppEvent("ViewedAds", {{"fb_description", "RewardedVideo"}});
    }
}

// Travel and the speed boost need a live controller and are skipped without one; the other rewards
// go through static state or hooks.
void AdsController::Grant(typeAdsReward purpose) {
    AdsController* self = Instance.get();
    switch (purpose) {
        case Purpose::Time_Trevel:
            if (self) self->StartTravel();
            break;
        case Purpose::X2_Speed:
            if (self) {
                self->CloseSpeedBoost_window();
                self->AddBoostTime();
            }
            break;
        case Purpose::Offline_Reward: progression::RewardHooks::GetOfllineReward(2); break;
        case Purpose::Upgrade_Ammo:
            core::EconomyValues::cellProduction *= 2.0f;
            // A count of 0 puts the panel back on its money variant, so two money purchases come
            // before the next ad.
            if (self) self->_AmmoUpgrade.SetLvlUpgrade(0);
            break;
        case Purpose::Spin: progression::RewardHooks::StartSpin(); break;
        case Purpose::FiveDiamonds: core::Wallet::AddGems(kAdGems); break;
        case Purpose::X2_Reward_LuckySpin:
            // The multiplier goes in before the prize is given, so that the prize can use it.
            progression::RewardHooks::SetSpinMultiplier(2);
            progression::RewardHooks::GiveAwardByAngle();
            break;
        case Purpose::X4_Bonus:
            // The stored prize is multiplied in place and then paid by the hook: 500 of kind 2
            // becomes 1500, 500 of another kind becomes 2000.
            progression::RewardHooks::LastFlyReward *=
                progression::RewardHooks::LastFlyRewardType == progression::RewardHooks::kTripledFlyRewardType ? 3 : 4;
            progression::RewardHooks::GetFlyReward();
            break;
        // The upgrade buttons apply their upgrade when the ad starts; the
        // daily reward has its own completion.
        case Purpose::Upgrade_Party:
        case Purpose::Upgrade_Anny:
        case Purpose::Reward_Fly:
        case Purpose::X2_DailyBonus: break;
    }
}

void AdsController::GetOfflineReward() {
    curAdsType = Purpose::Offline_Reward;
    ShowVideoReward();
}

void AdsController::GetDiamondsAds() {
    if (!CanWatchVideo()) {
        ShowNoInternet();
        return;
    }
    curAdsType = Purpose::FiveDiamonds;
    ShowVideoReward();
}

void AdsController::ShowNoInternet() {
    SetShown(noInternet_window, true);
    SetShown(blackScreen, true);
}

// Leaves blackScreen alone, as CloseBuymoreWindow does, so the dimming of a window underneath
// stays as it was.
void AdsController::ShowBuymore() { SetShown(buymoreWindow, true); }

void AdsController::CloseNoNInternet_window() {
    SetShown(noInternet_window, false);
    SetShown(blackScreen, false);
}

// Closing this window leads the player on to the store.
void AdsController::CloseBuymoreWindow() {
    progression::RewardHooks::OpenStore();
    progression::RewardHooks::ScrollStore(kBuymoreStorePosition);
    SetShown(buymoreWindow, false);
}
