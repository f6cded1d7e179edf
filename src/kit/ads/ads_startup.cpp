#include "kit/ads/ads_startup.hpp"

#include <memory>
#include <utility>
#include <string>

#include "kit/ads/ad_kit_settings.hpp"
#include "kit/ads/ads.hpp"
#include "kit/ads/issdk.hpp"
#include "platform/adkit/ad_kit.hpp"
#include "platform/adkit/desktop_ad_kit.hpp"
#include "platform/analytics/facebook_sdk.hpp"
#include "platform/log.hpp"

namespace Brindle::Ads {
namespace {

std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

AdsStartup::AdsStartup(adkit::Translator translate)
    : _gdprIsChecked("GDPRIsChecked", false), onSocialSdkInitialized_([] {
          if (analytics::FacebookSdk::IsInitialized()) analytics::FacebookSdk::ActivateApp();
      }) {
    if (!adkit::AdKit::IsInstalled()) {
        adkit::AdKit::Install(std::make_shared<adkit::DesktopAdKit>(AdKitSettings::KitOptions(), std::move(translate)));
    }
    adkit::AdKit::Current().Consent().Init();
}

void AdsStartup::LaunchSDKs() {
    if (!_sdksLaunched) {
        if (analytics::FacebookSdk::IsInitialized()) {
            analytics::FacebookSdk::ActivateApp();
        } else {
            analytics::FacebookSdk::Init(onSocialSdkInitialized_);
        }
    }

    adkit::IConsentUtility& consent = adkit::AdKit::Current().Consent();
    const bool enforced = consent.CheckIsGDPREnforcedCountry();
    engine::Log::Info("GDPR ==> checkIsGDPREnforcedCountry():" + BoolText(enforced));
    if (enforced) {
        const bool policyUpdated = consent.CheckIfGDPRAgreedPolicyUpdates();
        engine::Log::Info("GDPR ==> _gdprIsChecked.Value:" + BoolText(_gdprIsChecked.Value()) +
                          " | checkIfGDPRAgreedPolicyUpdates():" + BoolText(policyUpdated));
        if (!_gdprIsChecked.Value() || policyUpdated) {
            engine::Log::Info("GDPR ==> showGDPRDialog");
            consent.ShowGDPRDialog(kConsentReceiverName);
        }
    } else {
        engine::Log::Info("GDPR ==> force InitAds");
    }
    InitAds(consent.IsPersonalisedAdsAgreed());

    _sdksLaunched = true;
    canCloseLoader_ = true;
}

void AdsStartup::InitAds(bool gdprOk) {
    engine::Log::Info("GDPR ==> force InitAds step 1");
    _gdprIsChecked.Value(true);
    _gdprIsChecked.Save();
    engine::Log::Info("GDPR ==> force InitAds step 2");
    Ads::Init(std::make_unique<Mediations::ISSDK>(gdprOk));
    engine::Log::Info("GDPR ==> force InitAds step 3");
}

void AdsStartup::UpdateGDPRSettings() {}

}  // namespace Brindle::Ads
