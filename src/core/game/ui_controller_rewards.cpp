// The UI controller's reward operations: each hands over to the component
// that runs it (offline earnings, the store, the tap boost, the fly effects).

#include "core/game/ui_controller.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/effects/coin_effects.hpp"
#include "progression/offline/offline_earnings.hpp"
#include "progression/store/store_panel.hpp"
#include "progression/tap/tap_boost.hpp"

// Copies the panel reference into a static of CoinEffects, so the effects can reach it without a
// UiController. A panelForCoin assigned after this call is not passed on until it runs again.
void UiController::StartRewards() { CoinEffects::panelForCoin = panelForCoin; }

// Gives 0 when there is no OfflineEarnings instance, so a caller cannot tell that case from an
// absence that earned nothing.
float UiController::CheckOfflineEarnedMoney() {
    return OfflineEarnings::Instance ? OfflineEarnings::Instance->CheckOfflineEarnedMoney() : 0;
}

// Calls a static function, so unlike its neighbours it needs no OfflineEarnings instance.
float UiController::HowMuchReward(float _time) { return OfflineEarnings::HowMuchReward(_time); }

// Without an instance the request is dropped silently: the caller gets no sign that no reward was
// handed over.
void UiController::GetOfllineReward(std::int32_t _X) {
    if (OfflineEarnings::Instance) OfflineEarnings::Instance->GetOfllineReward(_X);
}

void UiController::GetRewardWithAds() {
    if (OfflineEarnings::Instance) OfflineEarnings::Instance->GetRewardWithAds();
}

void UiController::GetRewardWithCrystals() {
    if (OfflineEarnings::Instance) OfflineEarnings::Instance->GetRewardWithCrystals();
}

void UiController::GetOfllineRewardWithGems(std::int32_t _X) {
    if (OfflineEarnings::Instance) OfflineEarnings::Instance->GetOfllineRewardWithGems(_X);
}

// The store may be absent from the scene, so each store call tests the instance first and
// otherwise does nothing.
void UiController::OpenStore() {
    if (StorePanel::Instance) StorePanel::Instance->OpenStore();
}

void UiController::OpenStoreInNeedPos() {
    if (StorePanel::Instance) StorePanel::Instance->OpenStoreInNeedPos();
}

void UiController::OpenStoreTimeTrevel() {
    if (StorePanel::Instance) StorePanel::Instance->OpenStoreTimeTrevel();
}

void UiController::CloseStore() {
    if (StorePanel::Instance) StorePanel::Instance->CloseStore();
}

void UiController::ProductionMult() {
    if (TapBoost::Instance) TapBoost::Instance->ProductionMult();
}

void UiController::CreateCoin() { CoinEffects::CreateCoin(); }

// The callback arrives by value and is moved on, which spares a second copy of whatever it
// captured.
void UiController::CreateCrystal(engine::Vec3 point, std::function<void()> callback, std::int32_t count) {
    CoinEffects::CreateCrystal(point, std::move(callback), count);
}

void UiController::CreateGalleryCoin(engine::Vec3 point, std::int32_t count) {
    CoinEffects::CreateGalleryCoin(point, count);
}

void UiController::ShowGemsEffect(std::int32_t count) { CoinEffects::ShowGemsEffect(count); }
