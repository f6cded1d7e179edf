/*
 * Loads the consent settings on Init, or on the first call that needs them, and keeps the player's
 * answer in the preference store. The dialog's answer goes to StoreAnswer, which writes what the
 * policy and personalised-ads queries later read back.
 */
#include "platform/desktop_ads/desktop_consent.hpp"

#include <algorithm>

#include "platform/desktop_ads/consent_dialog.hpp"
#include "platform/desktop_ads/deployment_settings.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"

namespace desktop_ads {

void DesktopConsent::Init() {
    deviceCountry_ = DeploymentSettings::Text("/adKit/deviceCountry");
    enforcedCountries_ = DeploymentSettings::TextList("/adKit/enforcedCountries");
    policyVersion_ = DeploymentSettings::Integer("/adKit/consentPolicyVersion", 1);
    initialised_ = true;
}

void DesktopConsent::EnsureInitialised() {
    if (!initialised_) Init();
}

bool DesktopConsent::CheckIsGDPREnforcedCountry() {
    EnsureInitialised();
    // An unknown country is never enforced, even if the list holds an empty entry.
    if (deviceCountry_.empty()) return false;
    return std::find(enforcedCountries_.begin(), enforcedCountries_.end(), deviceCountry_) != enforcedCountries_.end();
}

bool DesktopConsent::CheckIfGDPRAgreedPolicyUpdates() {
    EnsureInitialised();
    // True means an answer is still needed: with nothing stored, 0 < 1; once version 1 is stored,
    // 1 < 1 is false until the setting rises to 2.
    return engine::PrefsStore::GetInt(kPolicyVersionKey, 0) < policyVersion_;
}

bool DesktopConsent::IsPersonalisedAdsAgreed() { return engine::PrefsStore::GetInt(kPersonalisedAdsKey, 0) == 1; }

void DesktopConsent::ShowGDPRDialog(const std::string& receiverName) {
    EnsureInitialised();
    // While a dialog is open, a further call does nothing and its receiverName is dropped.
    if (dialog_) return;
    dialog_ = ConsentDialog::Open(ui_, [this, receiverName](bool personalisedAds) {
        StoreAnswer(personalisedAds);
        engine::Log::Info("AdKit: the consent answer for " + receiverName + " is kept");
    });
}

void DesktopConsent::StoreAnswer(bool personalisedAds) {
    engine::PrefsStore::SetInt(kPersonalisedAdsKey, personalisedAds ? 1 : 0);
    engine::PrefsStore::SetInt(kPolicyVersionKey, policyVersion_);
    engine::PrefsStore::Save();
}

}  // namespace desktop_ads
