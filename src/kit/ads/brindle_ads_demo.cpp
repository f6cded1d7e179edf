/*
 * Tries out the Ads facade with an ISSDK adapter and callbacks that only write log lines. Init
 * must run first, since the facade drops requests while it has no adapter.
 */
#include "kit/ads/brindle_ads_demo.hpp"

#include <memory>

#include "kit/ads/issdk.hpp"
#include "platform/log.hpp"

namespace Brindle::Ads::Demo {

BrindleAdsDemo::BrindleAdsDemo()
    : onRewardedSuccess_([] { engine::Log::Info("Rewarded Ad: Success"); }),
      onRewardedClosed_([] { engine::Log::Info("Rewarded Ad: Closed"); }),
      onInterstitialSuccess_([] { engine::Log::Info("Interstitial Ad: Success"); }) {}

void BrindleAdsDemo::Init() { Ads::Init(std::make_unique<Mediations::ISSDK>(true)); }

// The callbacks are passed as copies, so the members serve again next time.
void BrindleAdsDemo::ShowRewardedAd() { Ads::Show(Ads::AdType::RewardedVideo, onRewardedSuccess_, onRewardedClosed_); }

void BrindleAdsDemo::ShowInterstitialAd() { Ads::Show(Ads::AdType::Interstitial, onInterstitialSuccess_); }

void BrindleAdsDemo::ShowBannerAd() { Ads::ShowDebug(); }

void BrindleAdsDemo::HideBannerAd() { Ads::HideBanner(); }

}  // namespace Brindle::Ads::Demo
