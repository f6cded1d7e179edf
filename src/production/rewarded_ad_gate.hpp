#pragma once
// What the production screens ask of the rewarded-ads logic: whether an ad is
// ready, showing one, the note of what it is for, and the redraw of the tap
// upgrade panel after a purchase. All of it is the ads controller's.

#include "progression/ads/ads_controller.hpp"

class RewardedAdGate {
public:
    using typeAdsReward = AdsController::typeAdsReward;

    // The pending purpose; the completion of the upgrade purposes grants nothing more.
    static inline typeAdsReward& curAdsType = AdsController::curAdsType;

    // A rewarded ad is loaded (never without network).
    static bool CanWatchVideo() { return AdsController::CanWatchVideo(); }
    // Shows a rewarded ad when one is loaded, otherwise does nothing at all.
    static void ShowVideoReward() { AdsController::ShowVideoReward(); }
    static void RefreshInfoAmmo() {
        if (AdsController::Instance) AdsController::Instance->RefreshInfoAmmo();
    }
    static void Reset() { AdsController::ResetStatics(); }
};
