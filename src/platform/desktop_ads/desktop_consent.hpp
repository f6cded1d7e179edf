#pragma once
// The desktop kit's consent utility. A country is enforced when the device's
// country (the setting "/adKit/deviceCountry"; none by default) is on the
// list "/adKit/enforcedCountries". The player's answer and the policy version
// it was given for are kept in the preference store; a raised
// "/adKit/consentPolicyVersion" asks again.

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop_ads/consent_utility.hpp"
#include "platform/desktop_ads/kit_ui.hpp"
#include "platform/object.hpp"

namespace desktop_ads {

class ConsentDialog;

class DesktopConsent final : public IConsentUtility {
public:
    static constexpr const char* kPersonalisedAdsKey = "Brindle_PersonalisedAds";
    static constexpr const char* kPolicyVersionKey = "Brindle_ConsentPolicyVersion";

    explicit DesktopConsent(KitUi& ui) : ui_(ui) {}

    void Init() override;
    bool CheckIsGDPREnforcedCountry() override;
    bool CheckIfGDPRAgreedPolicyUpdates() override;
    bool IsPersonalisedAdsAgreed() override;
    void ShowGDPRDialog(const std::string& receiverName) override;

    // Keeps the player's answer for the current policy.
    void StoreAnswer(bool personalisedAds);
    // The open dialog, if any.
    ConsentDialog* dialog() const { return dialog_.get(); }

private:
    void EnsureInitialised();

    KitUi& ui_;
    bool initialised_ = false;
    std::string deviceCountry_;
    std::vector<std::string> enforcedCountries_;
    int policyVersion_ = 1;
    engine::Ref<ConsentDialog> dialog_;
};

}  // namespace desktop_ads
