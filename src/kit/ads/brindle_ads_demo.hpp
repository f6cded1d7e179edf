#pragma once
// A sample component with one operation per ad kind, for trying the ads
// facade by hand; the game calls none of it.

#include "kit/ads/ads.hpp"
#include "platform/component.hpp"

namespace Brindle::Ads::Demo {

class BrindleAdsDemo : public engine::Behaviour<BrindleAdsDemo> {
public:
    BrindleAdsDemo();

    void Init();
    void ShowRewardedAd();
    void ShowInterstitialAd();
    void ShowBannerAd();
    void HideBannerAd();

private:
    // Made once, reused on every call.
    Ads::Callback onRewardedSuccess_;
    Ads::Callback onRewardedClosed_;
    Ads::Callback onInterstitialSuccess_;
};

}  // namespace Brindle::Ads::Demo
