/*
 * Connects the ad services to the running scene. Awake publishes Instance, gives the loader and
 * the consent window their callbacks and builds _startup; Start then launches the services and
 * listens for wallet refreshes. Awake has to run first, because the three forwarding methods use
 * _startup without checking it. Update moves the travel animation and then the boost timer.
 */
#include "progression/ads/ads_controller.hpp"

#include "core/economy/wallet.hpp"
#include "core/loader/loader_panel.hpp"
#include "kit/consent/gdpr.hpp"
#include "platform/engine.hpp"
#include "progression/window_display.hpp"
#include "text/localization/localization_controller.hpp"

engine::Ref<AdsController> AdsController::Instance;
AdsController::typeAdsReward AdsController::curAdsType = AdsController::typeAdsReward::Time_Trevel;
float AdsController::curTimeX2Speed = 0;

void AdsController::ResetStatics() {
    curAdsType = typeAdsReward::Time_Trevel;
    curTimeX2Speed = 0;
}

void AdsController::Awake() {
    Instance = this;
    // Answers no while Instance is empty, so the loader is not told it may close before a
    // controller exists.
    LoaderPanel::adServicesLaunched = [] { return Instance && Instance->CanCloseLoader(); };
    // The kit's panels speak the player's language.
    _startup.emplace([](const std::string& key) { return LocalizationController::Translate(key); });
    // The consent window opened without a callback closes with this controller's settings refresh.
    Brindlewerk::GDPR::GDPR::AdsSettingsCallback = [] {
        if (Instance) Instance->UpdateGDPRSettings();
    };
}

void AdsController::Start() {
    LaunchSDKs();
    if (!refreshSubscription_) {
        // The handler tests its Ref first, so a refresh arriving after this controller is gone
        // does nothing.
        refreshSubscription_ = core::Wallet::OnRefreshReceived.Subscribe([self = engine::Ref<AdsController>(this)] {
            if (self) self->RefreshInfoAmmo();
        });
    }
    progression::SetShownByScale(speedBoost_window, false);
}

void AdsController::OnDestroy() {
    if (refreshSubscription_) core::Wallet::OnRefreshReceived.Unsubscribe(*refreshSubscription_);
    refreshSubscription_.reset();
}

void AdsController::LaunchSDKs() { _startup->LaunchSDKs(); }

void AdsController::InitAds(bool gdprOk) { _startup->InitAds(gdprOk); }

void AdsController::UpdateGDPRSettings() { _startup->UpdateGDPRSettings(); }

void AdsController::Update() {
    const float deltaTime = engine::Time::deltaTime();
    UpdateTravelAnimation(deltaTime);
    UpdateSpeedBoost(deltaTime);
}
