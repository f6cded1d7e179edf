#include "production/rewarded_ad_gate.hpp"

#include "kit/ads/ads.hpp"

using Brindle::Ads::Ads;

namespace production {

RewardedAdGate::typeAdsReward RewardedAdGate::curAdsType = RewardedAdGate::typeAdsReward::Upgrade_Party;
std::function<void()> RewardedAdGate::refreshInfoAmmo;
std::function<void(RewardedAdGate::typeAdsReward)> RewardedAdGate::showVideoReward;

bool RewardedAdGate::CanWatchVideo() { return Ads::Loaded(Ads::AdType::RewardedVideo); }

void RewardedAdGate::ShowVideoReward() {
    if (showVideoReward) {
        showVideoReward(curAdsType);
        return;
    }
    // The upgrade purposes take effect when the ad starts; its completion has nothing left to grant.
    if (CanWatchVideo()) Ads::Show(Ads::AdType::RewardedVideo, [] {});
}

void RewardedAdGate::RefreshInfoAmmo() {
    if (refreshInfoAmmo) refreshInfoAmmo();
}

void RewardedAdGate::Reset() {
    curAdsType = typeAdsReward::Upgrade_Party;
    refreshInfoAmmo = nullptr;
    showVideoReward = nullptr;
}

}  // namespace production
