#include "progression/ads/ads_controller.hpp"

#include "core/economy/economy_values.hpp"
#include "core/loader/loader_panel.hpp"
#include "kit/consent/gdpr.hpp"
#include "platform/engine.hpp"
#include "text/localization/localization_controller.hpp"

engine::Ref<AdsController> AdsController::Instance;
float AdsController::curTimeX2Speed = 0;

void AdsController::Awake() {
    Instance = this;
    LoaderPanel::adServicesLaunched = [] { return Instance && Instance->CanCloseLoader(); };
    // The kit's panels speak the player's language.
    _startup.emplace([](const std::string& key) { return LocalizationController::Translate(key); });
    // The consent window opened without a callback closes with this controller's settings refresh.
    Brindlewerk::GDPR::GDPR::AdsSettingsCallback = [] {
        if (Instance) Instance->UpdateGDPRSettings();
    };
}

void AdsController::Start() { LaunchSDKs(); }

void AdsController::LaunchSDKs() { _startup->LaunchSDKs(); }

void AdsController::InitAds(bool gdprOk) { _startup->InitAds(gdprOk); }

void AdsController::UpdateGDPRSettings() { _startup->UpdateGDPRSettings(); }

void AdsController::Update() {
    if (curTimeX2Speed > 0) {
        curTimeX2Speed -= engine::Time::deltaTime();
        core::EconomyValues::x2_speed = 1;
    } else {
        core::EconomyValues::x2_speed = 0;
    }
}
