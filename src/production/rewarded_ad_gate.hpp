#pragma once
// What the production screens ask of the rewarded-ads logic: whether an ad is
// ready, showing one, the note of what it is for, and the redraw of the tap
// upgrade panel after a purchase. The ads controller takes the showing over
// (it notes the purpose and runs its common completion) through the hook.

#include <cstdint>
#include <functional>

namespace production {

class RewardedAdGate {
public:
    // The purposes the upgrade buttons note (values of the ads logic's purpose list).
    enum class typeAdsReward : std::int32_t { Upgrade_Party = 4, Upgrade_Anny = 5 };

    // The pending purpose; the completion of these purposes grants nothing more.
    static typeAdsReward curAdsType;
    // Redraws the tap-upgrade panel; set by whoever shows that panel.
    static std::function<void()> refreshInfoAmmo;
    // Shows a rewarded ad for the purpose through the ads logic; set by the level orchestration.
    static std::function<void(typeAdsReward)> showVideoReward;

    // A rewarded ad is loaded (never without network).
    static bool CanWatchVideo();
    // Shows a rewarded ad when one is loaded, otherwise does nothing at all.
    static void ShowVideoReward();
    static void RefreshInfoAmmo();
    static void Reset();
};

}  // namespace production
