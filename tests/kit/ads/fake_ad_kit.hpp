/*
 * Stands in for the ad kit and its consent utility in tests. Answers come straight from public
 * fields and calls are only recorded, so nothing here shows an ad, opens a dialog or raises a
 * close event; tests invoke those events themselves.
 */
#pragma once
// An ad kit whose readiness and consent answers a test sets, recording every call.

#include <string>
#include <vector>

#include "platform/desktop_ads/ad_kit.hpp"

namespace testing_support {

class FakeConsent final : public desktop_ads::IConsentUtility {
public:
    bool enforced = false;
    bool policyUpdated = false;
    bool personalised = false;
    int inits = 0;
    std::vector<std::string> dialogsShownFor;

    void Init() override { ++inits; }
    bool CheckIsGDPREnforcedCountry() override { return enforced; }
    bool CheckIfGDPRAgreedPolicyUpdates() override { return policyUpdated; }
    bool IsPersonalisedAdsAgreed() override { return personalised; }
    // Leaves personalised untouched, as if the player had not answered yet.
    void ShowGDPRDialog(const std::string& receiverName) override { dialogsShownFor.push_back(receiverName); }
};

class FakeAdKit final : public desktop_ads::IAdKit {
public:
    // Showing an ad does not clear these flags, so one setting serves several shows.
    bool interstitialReady = false;
    bool rewardedReady = false;
    // Holds calls in order as exact text that tests compare; the ready queries are not recorded.
    std::vector<std::string> calls;
    FakeConsent consent;

    void Init(bool hasUserConsent) override { calls.push_back(hasUserConsent ? "Init(true)" : "Init(false)"); }
    bool IsInterstitialReady() override { return interstitialReady; }
    bool IsRewardedVideoReady() override { return rewardedReady; }
    void ShowBanner(const std::string& placement) override { calls.push_back("ShowBanner(" + placement + ")"); }
    void ShowRewardedVideo(const std::string& placement) override {
        calls.push_back("ShowRewardedVideo(" + placement + ")");
    }
    void ShowInterstitial(const std::string& placement) override {
        calls.push_back("ShowInterstitial(" + placement + ")");
    }
    void HideBanner() override { calls.push_back("HideBanner"); }
    desktop_ads::IConsentUtility& Consent() override { return consent; }
};

}  // namespace testing_support
