#pragma once
// The ad kit's consent utility: whether the player's country needs a consent
// question, whether the question must be asked again, the player's answer,
// and the kit's own consent dialog.

#include <string>

namespace desktop_ads {

class IConsentUtility {
public:
    virtual ~IConsentUtility() = default;

    // Reads what the answers depend on; called once when the ads controller is made.
    virtual void Init() = 0;
    // True when the device is in a country where consent must be asked.
    virtual bool CheckIsGDPREnforcedCountry() = 0;
    // True when the consent dialog has to be shown again (its policy changed since the last answer).
    virtual bool CheckIfGDPRAgreedPolicyUpdates() = 0;
    // True when the player agreed to personalised ads.
    virtual bool IsPersonalisedAdsAgreed() = 0;
    // Presents the dialog and keeps its answer; receiverName names who is told of it.
    virtual void ShowGDPRDialog(const std::string& receiverName) = 0;
};

}  // namespace desktop_ads
