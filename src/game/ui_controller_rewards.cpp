// The UI controller's reward operations: each hands over to the component
// that runs it (offline earnings, the store, the tap boost, the fly effects).

#include "game/ui_controller.hpp"
#include "platform/ui/rect_transform.hpp"
#include "production/rewarded_ad_gate.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "progression/effects/coin_effects.hpp"
#include "progression/flybox/fly_box.hpp"
#include "progression/offline/offline_earnings.hpp"
#include "progression/store/store_panel.hpp"
#include "progression/tap/tap_boost.hpp"

// Fills the static hooks through which the reward, store and upgrade code reaches this controller
// and the ads. Until it has run, those hooks lack these targets; running it again simply replaces
// them.
void UiController::StartRewards() {
    progression::CoinEffects::panelForCoin = panelForCoin;
    // The hooks are static and can outlast this controller, so they hold a Ref and test it before
    // each call instead of capturing a bare this.
    const engine::Ref<UiController> self(this);
    progression::RewardHooks::getOfllineReward = [self](std::int32_t multiplier) {
        if (self) self->GetOfllineReward(multiplier);
    };
    progression::RewardHooks::openStore = [self] {
        if (self) self->OpenStore();
    };
    progression::RewardHooks::closeStore = [self] {
        if (self) self->CloseStore();
    };
    // Captures nothing: the panel is looked up at each call, so a panel created or replaced later
    // is still found, and without one the scroll is dropped.
    progression::RewardHooks::scrollStore = [](float position) {
        if (progression::StorePanel::Instance) progression::StorePanel::Instance->ScrollTo(position);
    };
    // The upgrade buttons' ads go the common way: the purpose noted, the completion shared.
    production::RewardedAdGate::showVideoReward = [](production::RewardedAdGate::typeAdsReward purpose) {
        // The cast carries over the number, not the name, so both typeAdsReward enums must keep
        // matching values: purpose 2 becomes whichever AdsController entry has value 2. It is set
        // before ShowVideoReward, which takes no argument and so cannot be told the purpose
        // directly.
        AdsController::curAdsType = static_cast<AdsController::typeAdsReward>(purpose);
        AdsController::ShowVideoReward();
    };
    production::RewardedAdGate::refreshInfoAmmo = [] {
        if (AdsController::Instance) AdsController::Instance->RefreshInfoAmmo();
    };
}

// Without an OfflineEarnings instance the answer is 0, which a caller cannot tell apart from a
// component reporting zero.
float UiController::CheckOfflineEarnedMoney() {
    return progression::OfflineEarnings::Instance ? progression::OfflineEarnings::Instance->CheckOfflineEarnedMoney() : 0;
}

// A static calculation, so unlike its neighbours it needs no instance.
float UiController::HowMuchReward(float _time) { return progression::OfflineEarnings::HowMuchReward(_time); }

// Also the target of the getOfllineReward hook, so direct calls and hook calls take the same path.
// The multiplier is passed on unchanged.
void UiController::GetOfllineReward(std::int32_t _X) {
    if (progression::OfflineEarnings::Instance) progression::OfflineEarnings::Instance->GetOfllineReward(_X);
}

void UiController::GetRewardWithAds() {
    if (progression::OfflineEarnings::Instance) progression::OfflineEarnings::Instance->GetRewardWithAds();
}

void UiController::GetRewardWithCrystals() {
    if (progression::OfflineEarnings::Instance) progression::OfflineEarnings::Instance->GetRewardWithCrystals();
}

// Neither checks nor takes gems itself; that is left to OfflineEarnings.
void UiController::GetOfllineRewardWithGems(std::int32_t _X) {
    if (progression::OfflineEarnings::Instance) progression::OfflineEarnings::Instance->GetOfllineRewardWithGems(_X);
}

// Reached from the openStore hook as well; with no store panel the request is dropped and the
// caller is not told.
void UiController::OpenStore() {
    if (progression::StorePanel::Instance) progression::StorePanel::Instance->OpenStore();
}

void UiController::OpenStoreInNeedPos() {
    if (progression::StorePanel::Instance) progression::StorePanel::Instance->OpenStoreInNeedPos();
}

void UiController::OpenStoreTimeTrevel() {
    if (progression::StorePanel::Instance) progression::StorePanel::Instance->OpenStoreTimeTrevel();
}

// The closeStore hook ends here too, so a change affects both the controller's callers and the
// hook's.
void UiController::CloseStore() {
    if (progression::StorePanel::Instance) progression::StorePanel::Instance->CloseStore();
}

void UiController::ProductionMult() {
    if (progression::TapBoost::Instance) progression::TapBoost::Instance->ProductionMult();
}

// CoinEffects is used through static calls, without an instance test; StartRewards is what hands
// it the coin panel, so that should have run first.
void UiController::CreateCoin() { progression::CoinEffects::CreateCoin(); }

// The callback is moved on and no copy is kept here, so when it runs is decided by CoinEffects
// alone.
void UiController::CreateCrystal(engine::Vec3 point, std::function<void()> callback, std::int32_t count) {
    progression::CoinEffects::CreateCrystal(point, std::move(callback), count);
}

// Unlike CreateCrystal it takes no callback, so the caller cannot hang further steps on the
// effect.
void UiController::CreateGalleryCoin(engine::Vec3 point, std::int32_t count) {
    progression::CoinEffects::CreateGalleryCoin(point, count);
}

void UiController::ShowGemsEffect(std::int32_t count) { progression::CoinEffects::ShowGemsEffect(count); }

void UiController::ShowFlyRewardWindow() {
    if (progression::FlyBox::Instance) progression::FlyBox::Instance->ShowFlyRewardWindow();
}

void UiController::GetFlyReward() {
    if (progression::FlyBox::Instance) progression::FlyBox::Instance->GetFlyReward();
}

// With no fly box present nothing is started, as in the two methods above.
void UiController::GetAdFlyReward() {
    if (progression::FlyBox::Instance) progression::FlyBox::Instance->GetAdFlyReward();
}
