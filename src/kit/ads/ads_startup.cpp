/*
 * Brings advertising up in two stages. The constructor makes sure an ad kit is installed and
 * initialises its consent utility, which LaunchSDKs relies on. LaunchSDKs then starts the social
 * SDK, shows the consent dialog where needed and calls InitAds, which saves the consent flag and
 * installs the adapter behind the Ads facade.
 */
#include "kit/ads/ads_startup.hpp"

#include <memory>
#include <utility>
#include <string>

#include "kit/ads/ad_kit_settings.hpp"
#include "kit/ads/ads.hpp"
#include "kit/ads/issdk.hpp"
#include "platform/analytics/facebook_sdk.hpp"
#include "platform/desktop_ads/ad_kit.hpp"
#include "platform/desktop_ads/desktop_ad_kit.hpp"
#include "platform/log.hpp"

namespace Brindle::Ads {
namespace {

std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

AdsStartup::AdsStartup(desktop_ads::Translator translate)
    : _gdprIsChecked("GDPRIsChecked", false), onSocialSdkInitialized_([] {
          if (analytics::FacebookSdk::IsInitialized()) analytics::FacebookSdk::ActivateApp();
      }) {
    // A kit that is already installed is kept, and translate then goes unused.
    if (!desktop_ads::AdKit::IsInstalled()) {
        desktop_ads::AdKit::Install(std::make_shared<desktop_ads::DesktopAdKit>(AdKitSettings::KitOptions(), std::move(translate)));
    }
    desktop_ads::AdKit::Current().Consent().Init();
}

void AdsStartup::LaunchSDKs() {
    // Guards the social SDK alone; a repeated call still goes through the consent check and
    // installs a fresh adapter.
    if (!_sdksLaunched) {
        if (analytics::FacebookSdk::IsInitialized()) {
            analytics::FacebookSdk::ActivateApp();
        } else {
            analytics::FacebookSdk::Init(onSocialSdkInitialized_);
        }
    }

    desktop_ads::IConsentUtility& consent = desktop_ads::AdKit::Current().Consent();
    const bool enforced = consent.CheckIsGDPREnforcedCountry();
    engine::Log::Info("GDPR ==> checkIsGDPREnforcedCountry():" + BoolText(enforced));
    if (enforced) {
        const bool policyUpdated = consent.CheckIfGDPRAgreedPolicyUpdates();
        engine::Log::Info("GDPR ==> _gdprIsChecked.Value:" + BoolText(_gdprIsChecked.Value()) +
                          " | checkIfGDPRAgreedPolicyUpdates():" + BoolText(policyUpdated));
        // In an enforced country the dialog is skipped only when the flag is set and the policy
        // has not been updated.
        if (!_gdprIsChecked.Value() || policyUpdated) {
            engine::Log::Info("GDPR ==> showGDPRDialog");
            consent.ShowGDPRDialog(kConsentReceiverName);
        }
    } else {
        engine::Log::Info("GDPR ==> force InitAds");
    }
    InitAds(consent.IsPersonalisedAdsAgreed());

    // Set last, so the loader is not released before the adapter is installed.
    _sdksLaunched = true;
    canCloseLoader_ = true;
}

void AdsStartup::InitAds(bool gdprOk) {
    engine::Log::Info("GDPR ==> force InitAds step 1");
    // Saved at once, so a later launch finds the flag set.
    _gdprIsChecked.Value(true);
    _gdprIsChecked.Save();
    engine::Log::Info("GDPR ==> force InitAds step 2");
    Ads::Init(std::make_unique<Mediations::ISSDK>(gdprOk));
    engine::Log::Info("GDPR ==> force InitAds step 3");
}

void AdsStartup::UpdateGDPRSettings() {}

}  // namespace Brindle::Ads
